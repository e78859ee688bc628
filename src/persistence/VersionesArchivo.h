#pragma once
// The version entries of a study file's text, read without building the rest
// of its document.
#include "common/JsonUtil.h"

#include <optional>

// The root member "versiones" (the last one) as the document parse of the
// text gives it, null when there is none; std::nullopt when the text is not
// a JSON object.
std::optional<json::value> VersionesDeTexto(const QByteArray& bytes);
