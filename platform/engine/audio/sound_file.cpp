/*
 * Works out a sound's length from its headers alone, choosing the format by the first four bytes.
 * Both formats end in one division, an amount by its rate: bytes for WAV, samples for Ogg. Reads
 * of numbers go through a bounds check, so a truncated file throws instead of being read past its
 * end.
 */
#include "platform/engine/audio/sound_file.h"

#include <cstdint>
#include <stdexcept>

namespace Platform::Engine {
namespace {

constexpr std::size_t WordSize = 4;

std::uint32_t WordAt(std::string_view bytes, std::size_t offset) {
    if (offset + WordSize > bytes.size()) throw std::invalid_argument("the sound is cut off");
    std::uint32_t word = 0;
    // Lowest byte first, whatever the machine's own order: 44 AC 00 00 gives 0xAC44, or 44100.
    for (std::size_t index = WordSize; index-- > 0;)
        word = word << 8 | static_cast<std::uint8_t>(bytes[offset + index]);
    return word;
}

float DurationSeconds(std::size_t amount, std::uint32_t amountPerSecond) {
    if (amountPerSecond == 0) throw std::invalid_argument("the sound has no rate");
    return static_cast<float>(static_cast<double>(amount) / amountPerSecond);
}

std::string_view WaveChunk(std::string_view bytes, std::string_view name) {
    constexpr std::size_t FileHeaderSize = 12;
    constexpr std::size_t ChunkHeaderSize = 8;
    for (std::size_t offset = FileHeaderSize;;) {
        const std::size_t size = WordAt(bytes, offset + WordSize);
        const std::size_t start = offset + ChunkHeaderSize;
        // The read above has proved that the eight header bytes exist, so this subtraction cannot
        // wrap.
        if (size > bytes.size() - start) throw std::invalid_argument("the sound is cut off");
        if (bytes.substr(offset, WordSize) == name) return bytes.substr(start, size);
        // Chunks start at even offsets: one of 5 bytes starting at 20 is followed by the next at
        // 26. If the name never turns up, the next header read throws.
        offset = start + size + size % 2;
    }
}

float MeasureWave(std::string_view bytes) {
    constexpr std::size_t BytesPerSecondOffset = 8;
    return DurationSeconds(WaveChunk(bytes, "data").size(), WordAt(WaveChunk(bytes, "fmt "), BytesPerSecondOffset));
}

/// The last page carries the number of samples up to its end.
float MeasureOgg(std::string_view bytes) {
    constexpr std::size_t SampleRateOffset = 12;
    constexpr std::size_t SampleCountOffset = 6;
    const auto header = bytes.find("\x01vorbis");
    if (header == std::string_view::npos) throw std::invalid_argument("the Ogg file holds no Vorbis sound");
    // Searching from the back finds the last page. Only the low 32 bits of its 64-bit sample count
    // are read.
    return DurationSeconds(WordAt(bytes, bytes.rfind("OggS") + SampleCountOffset),
                           WordAt(bytes, header + SampleRateOffset));
}

} // namespace

float MeasureSoundFile(std::string_view bytes) {
    if (bytes.starts_with("RIFF")) return MeasureWave(bytes);
    if (bytes.starts_with("OggS")) return MeasureOgg(bytes);
    throw std::invalid_argument("the sound is neither WAV nor Ogg");
}

} // namespace Platform::Engine
