#pragma once
// The zip container of the Office Open XML files: its parts read by name
// with a bound on what each may inflate to, and a package written whole
// (through QSaveFile) or not at all.
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TPaqueteZipLectura {
public:
    static constexpr qint64 nMaxParte = qint64(128) << 20;

    ~TPaqueteZipLectura();
    // False with the reason for data that are no zip archive.
    bool Abrir(const QByteArray& datos, QString& sError);
    bool Tiene(const std::string& sNombre) const;
    // False with the reason for a missing, damaged or oversized part.
    bool Leer(const std::string& sNombre, QByteArray& datos, QString& sError) const;
    // Every part's name, in the archive's order.
    std::vector<std::string> Nombres() const;

private:
    QByteArray copia;
    struct zip* z = nullptr;
};

// Parts by name, in name order; written as deflate entries.
using TPartesZip = std::map<std::string, QByteArray>;
bool EscribirPaqueteZip(const QString& sRuta, const TPartesZip& partes, QString& sError);
