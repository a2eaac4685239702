#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/ecs/system.h"

namespace Platform::Ecs {

/// An ordered list of systems, itself a system. Every phase visits the members in order, depth first.
class Systems : public System {
public:
    /// Builds a system at the end of the list.
    template <class TSystem, class... TArguments>
    TSystem& Add(TArguments&&... arguments) {
        // No unique_ptr of each class of system: they are slow to compile, and there are hundreds.
        auto* system = new TSystem(std::forward<TArguments>(arguments)...);
        Add(std::unique_ptr<System>(system));
        return *system;
    }

    void Add(std::unique_ptr<System> system);

    /// How many members the list has; a list inside it counts as one.
    std::size_t Count() const { return _members.size(); }

    /// Runs one tick.
    void Execute() { Step(); }

    void Initialize() override;
    void Step() override;
    void Cleanup() override;
    void TearDown() override;
    void Activate() override;
    void Deactivate() override;

private:
    struct Member {
        std::unique_ptr<System> system;
        /// Its collector, read when it joins, so that a step passes an idle system by without reaching into it.
        const Collector* work;
    };
    std::vector<Member> _members;
};

/// A list that stands for a whole mode or feature.
using Feature = Systems;

} // namespace Platform::Ecs
