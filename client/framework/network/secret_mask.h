#pragma once

#include <string>
#include <string_view>

#include "client/framework/framework_namespace.h"

namespace Com::Orbelin::Framework {

/// A text from outside, fit for the log: every value whose key ends in "token", "secret" or "password" is masked.
/// It needs no valid JSON, since the texts that get logged are the damaged ones.
std::string MaskSecrets(std::string_view text);

} // namespace Com::Orbelin::Framework
