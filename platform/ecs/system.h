#pragma once

namespace Platform::Ecs {

class Collector;

/// A member of a system list. Each phase does nothing unless it is overridden.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    /// Once, before the first step.
    virtual void Initialize() {}
    /// The system's turn in a tick.
    virtual void Step() {}
    /// After all systems had their turn, where the host asks for it.
    virtual void Cleanup() {}
    /// Once, after the last step.
    virtual void TearDown() {}

    /// Makes a reactive system collect again.
    virtual void Activate() {}
    /// Makes a reactive system forget what it collected, and stop collecting.
    virtual void Deactivate() {}

protected:
    /// Lets a list pass the system by, without a call, while this collector is empty. Only for a constructor: the list
    /// reads it when the system joins.
    void StepOnlyFor(const Collector& collector) { _work = &collector; }

private:
    friend class Systems;

    const Collector* _work = nullptr;
};

/// A system that works on one context.
template <class TContext>
class ContextSystem : public System {
public:
    explicit ContextSystem(TContext& context) : _context(context) {}

protected:
    TContext& Context() const { return _context; }

private:
    TContext& _context;
};

/// A system that runs once, before the first tick.
template <class TContext>
class InitializeSystem : public ContextSystem<TContext> {
public:
    explicit InitializeSystem(TContext& context) : ContextSystem<TContext>(context) {}

    void Initialize() override = 0;
};

/// A system that runs in every tick.
template <class TContext>
class ExecuteSystem : public ContextSystem<TContext> {
public:
    explicit ExecuteSystem(TContext& context) : ContextSystem<TContext>(context) {}

    void Step() final { Execute(); }

private:
    virtual void Execute() = 0;
};

} // namespace Platform::Ecs
