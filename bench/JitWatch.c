// A measuring aid, not part of the game: preloaded into the program (LD_PRELOAD), it writes one line
// per module the software rasteriser compiles (a fragment, vertex or setup variant of a program),
// "SECONDS WHAT", to the file LANERUNNER_JIT_LOG names. SECONDS is CLOCK_MONOTONIC, the clock of the
// frame log's "wall" column (engine/render/FrameLog.h), so the two line up. The driver compiles
// through the shared LLVM library, whose exported entry points this wraps: a module is created
// (LLVMModuleCreateWithNameInContext) for every variant set, then optimised and turned into code
// (LLVMRunPassManager, LLVMRunPasses).
//
//   LANERUNNER_JIT_LOG=jit.txt LD_PRELOAD=build/bench/libjitwatch.so build/app/lanerunner ...
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static FILE* logFile;
static int opened;

static void note(const char* what, const char* name) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    pthread_mutex_lock(&lock);
    if (!opened) {
        opened = 1;
        const char* path = getenv("LANERUNNER_JIT_LOG");
        if (path) logFile = fopen(path, "w");
    }
    if (logFile) {
        fprintf(logFile, "%.6f %s %s\n", (double)now.tv_sec + (double)now.tv_nsec * 1e-9, what, name ? name : "");
        fflush(logFile);
    }
    pthread_mutex_unlock(&lock);
}

static void* next(const char* name) {
    void* found = dlsym(RTLD_NEXT, name);
    if (!found) {
        fprintf(stderr, "jitwatch: no %s to wrap\n", name);
        abort();
    }
    return found;
}

void* LLVMModuleCreateWithNameInContext(const char* name, void* context) {
    static void* (*real)(const char*, void*);
    if (!real) real = (void* (*)(const char*, void*))next("LLVMModuleCreateWithNameInContext");
    note("module", name);
    return real(name, context);
}

int LLVMRunPassManager(void* manager, void* module) {
    static int (*real)(void*, void*);
    if (!real) real = (int (*)(void*, void*))next("LLVMRunPassManager");
    note("passes", NULL);
    return real(manager, module);
}

void* LLVMRunPasses(void* module, const char* passes, void* machine, void* options) {
    static void* (*real)(void*, const char*, void*, void*);
    if (!real) real = (void* (*)(void*, const char*, void*, void*))next("LLVMRunPasses");
    note("new-passes", NULL);
    return real(module, passes, machine, options);
}
