// The one translation unit that holds the PNG writer's code.
#define STB_IMAGE_WRITE_IMPLEMENTATION
// Names are UTF-8, also on Windows, where the writer then opens files by their wide names.
#define STBIW_WINDOWS_UTF8
#include <stb/stb_image_write.h>
