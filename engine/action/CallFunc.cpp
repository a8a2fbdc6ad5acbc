#include "engine/action/CallFunc.h"

namespace engine {

// The callback may stop this action (its node removed with clean-up) and so
// drop the last reference to it: hold one for the length of the call.

CallFunc* CallFunc::create(Function function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

CallFunc::CallFunc(Function function) : function_(std::move(function)) {}

void CallFunc::execute() {
    Ptr<Action> self(this);
    if (invoke_) {
        invoke_(object_, method_);
    } else if (function_) {
        function_();
    }
}

CallFuncN* CallFuncN::create(Function function) {
    return makeAutoreleased<CallFuncN>(std::move(function));
}

CallFuncN::CallFuncN(Function function) : function_(std::move(function)) {}

void CallFuncN::execute() {
    Ptr<Action> self(this);
    if (function_) function_(target_);
}

CallFuncND* CallFuncND::create(Function function, void* data) {
    return makeAutoreleased<CallFuncND>(std::move(function), data);
}

CallFuncND::CallFuncND(Function function, void* data)
    : function_(std::move(function)), data_(data) {}

void CallFuncND::execute() {
    Ptr<Action> self(this);
    if (function_) function_(target_, data_);
}

}  // namespace engine
