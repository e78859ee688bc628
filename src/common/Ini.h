#pragma once
// Reader of INI files ("[section]" headings and key=value lines), with section
// and key names compared without regard to case, as the legacy Vorlith.ini
// was read on Windows.
#include <QList>
#include <QString>

class TArchivoIni {
public:
    // False when the file cannot be read. Windows-1252 unless it starts with
    // a UTF-8 byte-order mark.
    bool Cargar(const QString& sRuta);
    void CargarTexto(const QString& sTexto);

    bool SeccionExiste(const QString& sSeccion) const;
    // The first value of the key; empty text when missing. One pair of quotes
    // around the value is removed.
    QString Leer(const QString& sSeccion, const QString& sClave) const;

private:
    struct TSeccion {
        QString sNombre;
        QList<std::pair<QString, QString>> claves;
    };
    QList<TSeccion> secciones;
};

// The legacy settings file of the program folder (found whatever the case of
// its name); empty when there is none.
QString RutaIniLegado();
// Read from the legacy file at every call; empty / false without the file.
QString LeerIni(const QString& sSeccion, const QString& sClave);
bool IniSeccionExiste(const QString& sSeccion);
