#pragma once
// Where the data folder's files outlast the program. On the desktop a committed write is in the
// file already, so there is nothing to do (SavedFiles.cpp). In the browser the folder is in memory
// and copied into the page's persistent storage after each change (SavedFiles.web.cpp); the page
// says a change is saved only once that copy has completed.
namespace engine {

// After a change to a file of the data folder has been committed.
void savedFilesChanged();

} // namespace engine
