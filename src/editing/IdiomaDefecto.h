#pragma once
// The number of the current study's default language.

// The language marked as default; 1 without a study or without such a language.
int IdiomaDefecto();
