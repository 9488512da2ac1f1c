#pragma once
// Programmer mistakes: a piece the assembly must wire and did not, or an invariant the code itself
// keeps and broke. Either stops the program at once, in every build, with one line naming the
// object, the field and the source place, to stderr and to the world's log (and so its file):
//     lanerunner: not wired: GameControll.distance (object "GameControll") (game/run/GameControll.cpp:61)
//     lanerunner: not wired: Controller needs the child "ShadowPlane" (object "Player") (game/...:98)
// A silent skip would only show up later as a wrong frame. Bad outside input (files, flags,
// scripts, saved data) is not a fault: it gets its one message and a clean exit or its default.
//
//   LR_WIRED(field)          inside a component: the wired field (pointer, shared_ptr or Ref), as a
//                            reference
//   LR_NEEDS(piece, what)    inside a component: a piece it looks up (a component on its object,
//                            a system of the world), as a reference; `what` names it
//   LR_PRESENT(piece, what)  outside a component (a builder, a plain object): a piece it was given
//                            or looks up, as a reference; `what` names it
//   LR_ASSERT(cond, message) anywhere: an invariant; `message` (a string) is built only on failure
//   LR_FAIL(log, message)    anywhere: the mistake is already known; `log` may be null
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;
class Log;

struct SourcePlace {
    const char* file;
    int line;
};

// Writes "lanerunner: <what> (<file>:<line>)" to stderr and, when given, to the log; then aborts.
[[noreturn]] void programmerError(Log* log, std::string_view what, SourcePlace where);
// What a component lacks: one of its fields, or a piece it looks up.
enum class Lack { Field, Piece };
// The line of a missing wiring: the owner's type and object, and what it lacks.
[[noreturn]] void notWired(const Component& owner, Lack lack, std::string_view name, SourcePlace where);

template <class T>
T& wired(T* target, const Component& owner, Lack lack, std::string_view name, SourcePlace where) {
    if (!target) notWired(owner, lack, name, where);
    return *target;
}

template <class T>
T& wired(const std::shared_ptr<T>& target, const Component& owner, Lack lack, std::string_view name,
         SourcePlace where) {
    return wired(target.get(), owner, lack, name, where);
}

template <class T>
T& wired(const Ref<T>& target, const Component& owner, Lack lack, std::string_view name, SourcePlace where) {
    return wired(target.get(), owner, lack, name, where);
}

// Outside a component: the piece, or the line "not wired: <what>".
template <class T>
T& present(T* target, std::string_view what, SourcePlace where) {
    if (!target) programmerError(nullptr, "not wired: " + std::string(what), where);
    return *target;
}

} // namespace engine

#define LR_HERE (::engine::SourcePlace{__FILE__, __LINE__})
#define LR_WIRED(field) (::engine::wired((field), *this, ::engine::Lack::Field, #field, LR_HERE))
#define LR_NEEDS(piece, what) (::engine::wired((piece), *this, ::engine::Lack::Piece, (what), LR_HERE))
#define LR_PRESENT(piece, what) (::engine::present((piece), (what), LR_HERE))
#define LR_ASSERT(condition, message)                                                                                  \
    do {                                                                                                               \
        if (!(condition)) ::engine::programmerError(nullptr, std::string(message) + " (" #condition ")", LR_HERE);     \
    } while (false)
#define LR_FAIL(log, message) (::engine::programmerError((log), (message), LR_HERE))
