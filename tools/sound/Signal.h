#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

/// Sampled sound, and how loud it is.
namespace sizzlyn::sound {

inline constexpr int SAMPLE_RATE = 44100;

using Signal = std::vector<float>;
using Stereo = std::array<Signal, 2>;

std::size_t ToSamples(double seconds);
float ToGain(double decibels);
float Peak(std::span<const float> signal);

/// The RMS of the loudest stretch of `window` samples, discounting the deep bass as the ear does.
float Loudness(std::span<const float> signal, std::size_t window);

}  // namespace sizzlyn::sound
