#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

namespace Platform::Ecs {

/// A model that components and messages share, and only read. It converts from a model, which it moves to the heap,
/// and from a shared pointer. Only reading it, or making it from a model, needs the model's header.
template <class TModel>
class SharedModel {
public:
    /// Holds nothing, as in a pooled component. Reading it throws.
    SharedModel() = default;

    SharedModel(const TModel& model) : _model(std::make_shared<TModel>(model)) {}
    SharedModel(TModel&& model) : _model(std::make_shared<TModel>(std::move(model))) {}
    SharedModel(std::shared_ptr<TModel> model) : SharedModel(std::shared_ptr<const TModel>(std::move(model))) {}

    SharedModel(std::shared_ptr<const TModel> model) : _model(std::move(model)) {
        if (!_model) throw std::invalid_argument("A shared model cannot be null.");
    }

    const TModel& operator*() const { return *Pointer(); }
    const TModel* operator->() const { return Pointer().get(); }

    /// Never null.
    const std::shared_ptr<const TModel>& Pointer() const {
        if (!_model) throw std::logic_error("The shared model was never set.");
        return _model;
    }

private:
    std::shared_ptr<const TModel> _model;
};

} // namespace Platform::Ecs
