#include "FreedMemory.h"

#include <cstdlib>  // says whether this is the GNU C library
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

void FreedMemory::AfterFrame() {
    if (++frames_ >= kFramesBetween) Return();
}

void FreedMemory::Return() {
    frames_ = 0;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine::sdl
