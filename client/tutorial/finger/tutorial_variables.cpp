#include "client/tutorial/finger/tutorial_variables.h"

#include "platform/core/json.h"

namespace Game::Tutorial {

DEFINE_OUT_OF_LINE_CODEC(TutorialVariables);

} // namespace Game::Tutorial
