#pragma once
// Reads the six texts of a program file's version block: the Windows
// version-resource layout (VS_VERSIONINFO), found in a PE file's resources
// or in the section where this build keeps its own block. Nothing is read
// outside the bytes given.
#include <QByteArray>
#include <QString>

// The section of an ELF program holding its version block.
inline constexpr const char* sSeccionVersion = "vorlith_version";

// The version block of a program image (PE resource or ELF section); empty
// when there is none or the file is damaged.
QByteArray BloqueVersionDeImagen(const QByteArray& imagen);

// The six texts of a version block under its translation, as the file reader
// gives them; false, the outputs untouched, when the block does not hold.
bool LeerBloqueVersion(const QByteArray& bloque, QString& sCompania, QString& sDescripcion, QString& sVersion,
                       QString& sNombreInterno, QString& sCopyright, QString& sNombreOriginal);

// The same for a file; false, the outputs untouched, when the file has no
// block, cannot be read or is truncated.
bool LeerInfoVersion(const QString& sFichero, QString& sCompania, QString& sDescripcion, QString& sVersion,
                     QString& sNombreInterno, QString& sCopyright, QString& sNombreOriginal);
