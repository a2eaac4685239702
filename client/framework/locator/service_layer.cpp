#include "client/framework/locator/service_layer.h"

#include <stdexcept>

#include "client/framework/locator/service_locator.h"
#include "client/framework/logger/i_log.h"
#include "platform/core/type_name.h"

namespace Com::Orbelin::Framework {

void IServiceLayer::LogTrace(std::string_view message, std::string_view filter) const {
    GetService<ILog>().LogTrace(message, filter);
}

void IServiceLayer::LogInfo(std::string_view message, std::string_view filter) const {
    GetService<ILog>().LogInfo(message, filter);
}

void IServiceLayer::LogError(std::string_view message, std::string_view filter) const {
    GetService<ILog>().LogError(message, filter);
}

IService& IServiceLayer::GetService(const std::type_info& contract, std::string_view id) const {
    return ServiceLocator::Of(GetOwner().GetEngine()).Resolve(contract, id);
}

bool IServiceLayer::HasService(const std::type_info& contract) const {
    return ServiceLocator::Of(GetOwner().GetEngine()).IsRegistered(contract);
}

void IServiceLayer::ThrowNotAContract(const std::type_info& type) {
    throw std::logic_error("Use interface on service. Tried to get service for " + ShortTypeName(type));
}

} // namespace Com::Orbelin::Framework
