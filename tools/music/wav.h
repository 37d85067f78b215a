// Writes sound to a WAV file.
#pragma once

#include "sound.h"

#include <string>

namespace music {

// 16-bit stereo PCM after a plain 44-byte header. The sound must be within full scale.
// Throws std::runtime_error if the file can't be written.
void writeWav(const Sound& sound, const std::string& path);

}  // namespace music
