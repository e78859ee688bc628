#pragma once
// The questionnaire's export to a Word document: the plain texts it writes.
#include <QString>

// Plain text for the document from a text already out of its HTML: no
// "&nbsp;", and each button marker "#BTN|caption|…|target#" (or "#BOTON…")
// as "caption = target"; a marker of fewer than three fields vanishes.
QString HtmlATexto(const QString& sTexto);
// The words that name the target of a jump or filter, in the editing language.
QString DescribirDestinoSalto(const QString& sDestino);
