#pragma once
// The offers template, relative to the working directory.
inline constexpr const char* OffersTemplatePath = "Plantillas/08-Ofertas.txt";

// Copies the offers template into the page as fixed page text ("%%" becomes
// "%"), or the word Error when it cannot be read (and the error log gets a
// line saying why, see ReadTextFile).
void WriteOffersBlock();
