// The local slot-engine library that a slot scene may take its results from instead of the game server.
// The library is not part of the client: it is a class, named by a scene setting, whose public static
// operations each take one JSON text and answer one JSON text. Here such classes are entries of a fixed
// registry, found by class name and operation name at each call.
//
// StandInRandEngine is the registry's stand-in class: it answers, per operation, what a test queued
// and records every input it was given.
//
//   StandInRandEngine::Queue("Rand_GetBonusGameResult", R"({"bg_script": {...}})");
//   engine->_libRandEngineClassName = StandInRandEngine::kClassName;
//   engine->GetResult(bet);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One operation of a library class: JSON text in, JSON text out (none when it answers no text).
using LocalRandEngineFunction = std::function<std::optional<std::string>(const std::string& input)>;

class LocalRandEngineRegistry {
  public:
    // Adds or replaces the operation `functionName` of the class `className`.
    static void Register(const std::string& className, const std::string& functionName, LocalRandEngineFunction fn);
    // Removes every operation of the class.
    static void Unregister(const std::string& className);
    static bool HasClass(const std::string& className);
    // The operation, or null when the class or the operation is unknown.
    static const LocalRandEngineFunction* Find(const std::string& className, const std::string& functionName);
};

class StandInRandEngine {
  public:
    static constexpr const char* kClassName = "StandInRandEngine";
    // Queues an answer of the operation (registering it on first use); answers come out in order and
    // the last one repeats. An operation with nothing queued answers nothing.
    static void Queue(const std::string& functionName, std::string answer);
    // Drops every queued answer and recorded input; the class stays registered.
    static void Reset();
    // The inputs the operation was called with, oldest first.
    static const std::vector<std::string>& Inputs(const std::string& functionName);
};
