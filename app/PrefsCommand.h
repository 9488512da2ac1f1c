#pragma once
// `lanerunner prefs ...`: the support tool that lists, reads, writes and deletes the saved entries
// of one data folder, decrypting and encrypting the protected ones for the given device.
namespace lanerunner {

// Whether the command line asks for the tool (its first argument is "prefs").
bool isPrefsCommand(int argc, char** argv);
// `argv[0]` is "prefs". Returns 0 on success, 1 when the entry or the store is not there, 2 for a
// bad command line (unknown sub-command, type or unparsable value), each with one error line.
int runPrefsCommand(int argc, char** argv);

} // namespace lanerunner
