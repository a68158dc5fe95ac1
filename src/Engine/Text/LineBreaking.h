#pragma once

inline namespace Engine {

/// Whether a line may end between two neighbouring characters: after white space and hyphens, and
/// on either side of a CJK character unless that would strand a bracket or a stop.
bool CanBreakBetween(char32_t before, char32_t after);

/// Whether the two belong to one written syllable, which stays whole even when a word that is
/// wider than its line has to be cut.
bool AreInseparable(char32_t before, char32_t after);

} // namespace Engine
