#pragma once

#include <string>
#include <string_view>

// The browser build carries its sounds packed: each sample of a 16-bit PCM WAV file becomes how far
// it lies from the straight line through the two before it, all the low bytes first and then all
// the high ones. The file keeps its length, but the server's gzip or Brotli sends it in about two
// thirds of what the samples themselves take. Unpacking gives back the very same bytes; a file that
// is not a 16-bit PCM WAV is kept as it is.
namespace resources {

std::string PackSound(std::string_view wav);
std::string UnpackSound(std::string_view packed);

}  // namespace resources
