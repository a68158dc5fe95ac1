/*
 * Provides a float colour for arithmetic and a byte colour for storage, with conversions between
 * them. Float arithmetic works on all four channels and does not clamp, so results may leave 0 to
 * 1 until Color32::From brings them back. Blending byte colours goes through floats and rounds
 * once, at the end.
 */
#pragma once

#include "Engine/Math/Scalar.h"

#include <cstdint>

inline namespace Engine {

/// Channels from 0 to 1, alpha not premultiplied. `Color{r, g, b}` is opaque, so `Color{}` is
/// black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    static constexpr Color Yellow() { return {1, 1, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha takes part like any other channel: adding two opaque colours gives an alpha of 2.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr Color& operator+=(Color c) { return *this = *this + c; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }

    /// Approximate; `Equals` is exact.
    constexpr bool operator==(Color c) const {
        // Compares the squared distance over all four channels. Such equality does not carry over
        // from pair to pair, and a colour with a NaN channel does not even equal itself.
        const Color d = *this - c;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < SqrEqualityTolerance;
    }
    constexpr bool Equals(Color c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }

    // A t outside 0 to 1 extrapolates past the two colours.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }
};

/// A colour in four bytes, as vertices and pixels store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    static constexpr Color32 White() { return {255, 255, 255, 255}; }

    /// Clamps and rounds each channel.
    static constexpr Color32 From(Color c) {
        return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    constexpr bool operator==(const Color32&) const = default;

    // Halfway from 0 to 255 is 127.5, which rounds to 128. Here t is clamped, so the result stays
    // between the two colours.
    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
        return From(Color::Lerp(from.ToColor(), to.ToColor(), t));
    }

    // Clamping comes first because casting a float outside the byte's range is undefined. Adding
    // 0.5 makes the truncating cast round: 1 becomes 255.5 and then 255.
    static constexpr std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);
    }
};

} // namespace Engine
