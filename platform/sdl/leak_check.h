#pragma once

namespace Platform::Sdl {

/// With the address sanitizer, keeps the graphics drivers that SDL has loaded until the process ends, so that the
/// leak check at exit sees what they hold as held, and tells it to pass over what D-Bus keeps. Elsewhere it does
/// nothing.
void KeepGraphicsDriversForTheLeakCheck();

} // namespace Platform::Sdl
