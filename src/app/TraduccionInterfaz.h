#pragma once
// The interface dictionary and the window captions it translates again when
// the interface language changes.
#include <QString>
#include <QTranslator>

class QWidget;

// A dictionary that remembers, for each text it translated, the source text.
class TTraductorInterfaz : public QTranslator {
public:
    QString translate(const char* sContexto, const char* sOrigen, const char* sDesambig = nullptr,
                      int n = -1) const override;
};

// The source text behind a text shown in some interface language; the text
// itself when no dictionary translated it.
QString TextoOrigenInterfaz(const QString& sMostrado);
// The interface text of a source text in the current language.
QString TrTexto(const QString& sOrigen);
// Every caption, label, button, tab, menu and action text under the window
// (the window's title included) in the current interface language.
void TraducirVentana(QWidget* w);
