#include "slot/core/LocalRandEngine.h"

#include <deque>
#include <map>
#include <utility>

namespace {

using LocalRandEngineClass = std::map<std::string, LocalRandEngineFunction, std::less<>>;

// A static inside the function is built at its first use, so an operation can be registered even
// while other global objects are still being set up.
std::map<std::string, LocalRandEngineClass, std::less<>>& LocalRandEngineClasses() {
    static std::map<std::string, LocalRandEngineClass, std::less<>> classes;
    return classes;
}

struct StandInRandEngineOperation {
    std::deque<std::string> answers;
    std::optional<std::string> last;  // repeats once the queue is empty
    std::vector<std::string> inputs;
};

std::map<std::string, StandInRandEngineOperation, std::less<>>& StandInRandEngineOperations() {
    static std::map<std::string, StandInRandEngineOperation, std::less<>> operations;
    return operations;
}

// With two answers queued, three calls get the first, the second and the second again; before
// anything is queued there is no text.
std::optional<std::string> StandInRandEngineAnswer(const std::string& functionName, const std::string& input) {
    StandInRandEngineOperation& op = StandInRandEngineOperations()[functionName];
    op.inputs.push_back(input);
    if (!op.answers.empty()) {
        op.last = std::move(op.answers.front());
        op.answers.pop_front();
    }
    return op.last;
}

}  // namespace

void LocalRandEngineRegistry::Register(const std::string& className, const std::string& functionName,
                                       LocalRandEngineFunction fn) {
    LocalRandEngineClasses()[className][functionName] = std::move(fn);
}

void LocalRandEngineRegistry::Unregister(const std::string& className) { LocalRandEngineClasses().erase(className); }

bool LocalRandEngineRegistry::HasClass(const std::string& className) {
    return LocalRandEngineClasses().count(className) > 0;
}

const LocalRandEngineFunction* LocalRandEngineRegistry::Find(const std::string& className,
                                                             const std::string& functionName) {
    auto c = LocalRandEngineClasses().find(className);
    if (c == LocalRandEngineClasses().end()) return nullptr;
    auto f = c->second.find(functionName);
    // The pointer leads into the map and holds until that operation is replaced or its class
    // removed. An operation registered with an empty function counts as unknown.
    return f == c->second.end() || !f->second ? nullptr : &f->second;
}

void StandInRandEngine::Queue(const std::string& functionName, std::string answer) {
    StandInRandEngineOperations()[functionName].answers.push_back(std::move(answer));
    if (!LocalRandEngineRegistry::Find(kClassName, functionName))
        LocalRandEngineRegistry::Register(kClassName, functionName, [functionName](const std::string& input) {
            return StandInRandEngineAnswer(functionName, input);
        });
}

void StandInRandEngine::Reset() {
    // the registered operations stay and now answer nothing
    for (auto& [name, op] : StandInRandEngineOperations()) op = StandInRandEngineOperation{};
}

// Asking about an operation never called creates an empty record, so the reference is good in that
// case too.
const std::vector<std::string>& StandInRandEngine::Inputs(const std::string& functionName) {
    return StandInRandEngineOperations()[functionName].inputs;
}
