/*
 * Asks the platform whether the current click is a contextual one.
 */
#include "core/App.h"
#include "platform/Application.h"

bool App::gmIsCMMClick() {
    return Application::isContextualClick();
}
