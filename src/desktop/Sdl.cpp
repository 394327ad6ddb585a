#include "desktop/Sdl.h"

#ifdef __SANITIZE_ADDRESS__
/// The drivers stay loaded, or the leak checker would take all that their globals hold for lost.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace Desktop {

Subsystem::Subsystem(Uint32 flag) : m_flag(flag), m_isRunning(SDL_InitSubSystem(flag) == 0) {}

Subsystem::~Subsystem() {
    if (m_isRunning) SDL_QuitSubSystem(m_flag);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

}  // namespace Desktop
