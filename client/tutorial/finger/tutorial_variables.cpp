#include "client/tutorial/finger/tutorial_variables.h"

#include "platform/core/json.h"

namespace Game::Tutorial {

DEFINE_OUT_OF_LINE_READER(TutorialVariables);

} // namespace Game::Tutorial
