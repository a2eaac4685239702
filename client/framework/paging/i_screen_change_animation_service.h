#pragma once

#include "client/framework/locator/i_service.h"

namespace Com::Orbelin::Framework {

/// Covers a change of screen group, if a class serves it: `Show` before the loading and `Play` after it.
class IScreenChangeAnimationService : public IService {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Play() = 0;
};

} // namespace Com::Orbelin::Framework
