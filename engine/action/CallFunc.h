#pragma once
// Instant actions that call back into game code, the usual last step of a
// sequence ("... then anmEnd"). Three shapes: no argument, the node the action
// runs on, and that node plus a data pointer fixed at creation. The member
// function forms bind a target object that is not retained, as the game's
// callbacks are. A callback may remove its own node or stop its own action.

#include <array>
#include <cstring>
#include <functional>

#include "engine/action/Action.h"

namespace engine {

class CallFunc : public InstantAction {
  public:
    using Function = std::function<void()>;
    static CallFunc* create(Function function);
    // Bound without a std::function: the usual last step of every explosion
    // and every spent shot, so it should cost no allocation.
    template <class T, class Class>
    static CallFunc* create(T* object, void (Class::*method)()) {
        using Method = void (Class::*)();
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        CallFunc* action = create(Function{});
        std::memcpy(action->method_.data(), &method, sizeof method);
        action->object_ = object;
        action->invoke_ = [](void* self, const MethodBytes& bytes) {
            Method bound;
            std::memcpy(&bound, bytes.data(), sizeof bound);
            (static_cast<T*>(self)->*bound)();
        };
        return action;
    }
    explicit CallFunc(Function function);

  protected:
    void execute() override;

  private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    Function function_;
    void* object_ = nullptr;
    void (*invoke_)(void* object, const MethodBytes& method) = nullptr;
    MethodBytes method_{};
};

class CallFuncN : public InstantAction {
  public:
    using Function = std::function<void(Node*)>;
    static CallFuncN* create(Function function);
    // Arg is Node or one of its bases (the game's senders are often Ref*).
    template <class T, class Class, class Arg>
    static CallFuncN* create(T* object, void (Class::*method)(Arg*)) {
        return create([object, method](Node* node) { (object->*method)(node); });
    }
    explicit CallFuncN(Function function);

  protected:
    void execute() override;

  private:
    Function function_;
};

class CallFuncND : public InstantAction {
  public:
    using Function = std::function<void(Node*, void*)>;
    static CallFuncND* create(Function function, void* data);
    template <class T, class Class, class Arg>
    static CallFuncND* create(T* object, void (Class::*method)(Arg*, void*), void* data) {
        return create([object, method](Node* node, void* d) { (object->*method)(node, d); }, data);
    }
    CallFuncND(Function function, void* data);

  protected:
    void execute() override;

  private:
    Function function_;
    void* data_;
};

}  // namespace engine
