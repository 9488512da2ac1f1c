#pragma once
// Gives the heap's free memory back to the system where the platform can (MemoryRelease.cpp); the
// browser's memory only grows, so there it does nothing (MemoryRelease.web.cpp).
namespace lanerunner {

void releaseFreeMemory();

} // namespace lanerunner
