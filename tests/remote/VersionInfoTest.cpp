// The version reader over PE fixtures and over the test program's own block.
#include "ImagenPE.h"
#include "model/VersionPrograma.h"
#include "remote/VersionInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TSeis {
    QString s[6] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                    QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
    bool Lee(const QString& sFich) { return LeerInfoVersion(sFich, s[0], s[1], s[2], s[3], s[4], s[5]); }
    bool Lee(const QByteArray& bloque) { return LeerBloqueVersion(bloque, s[0], s[1], s[2], s[3], s[4], s[5]); }
};

const QList<QPair<QString, QString>> aValores = {
    {QStringLiteral("CompanyName"), QStringLiteral("Empresa")},       {QStringLiteral("FileDescription"), QStringLiteral("Desc")},
    {QStringLiteral("FileVersion"), QStringLiteral("1.2.3.4")},       {QStringLiteral("InternalName"), QStringLiteral("interno")},
    {QStringLiteral("LegalCopyRight"), QStringLiteral("(c) nadie")}, {QStringLiteral("OriginalFileName"), QStringLiteral("p.exe")}};

class VersionInfo : public ::testing::Test {
protected:
    QString Fichero(const QByteArray& datos)
    {
        const QString s = dir.filePath(QStringLiteral("f%1.exe").arg(++n));
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(datos);
        return s;
    }
    QTemporaryDir dir;
    int n = 0;
};

TEST_F(VersionInfo, TraduccionElegidaYClavesExactas)
{
    const TTablaVersion es{QStringLiteral("0C0A04E4"), {{QStringLiteral("FileVersion"), QStringLiteral("es")}}};
    const TTablaVersion en{QStringLiteral("040904E4"), aValores};
    // 0x0C0A then 0x0409: read under 0x0409.
    TSeis a;
    ASSERT_TRUE(a.Lee(Fichero(ImagenPE(BloqueVersionPrueba({{0x0C0A, 0x04E4}, {0x0409, 0x04E4}}, {es, en})))));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.s[i], aValores[i].second) << i;
    // Only 0x0C0A: read under it.
    TSeis b;
    ASSERT_TRUE(b.Lee(BloqueVersionPrueba({{0x0C0A, 0x04E4}}, {es, en})));
    EXPECT_EQ(b.s[2], QStringLiteral("es"));
    EXPECT_TRUE(b.s[0].isEmpty());
    // "LegalCopyright" is not "LegalCopyRight": empty, the other five filled.
    auto valores = aValores;
    valores[4].first = QStringLiteral("LegalCopyright");
    TSeis c;
    ASSERT_TRUE(c.Lee(BloqueVersionPrueba({{0x0409, 0x04E4}}, {{QStringLiteral("040904E4"), valores}})));
    EXPECT_TRUE(c.s[4].isEmpty());
    EXPECT_EQ(c.s[5], QStringLiteral("p.exe"));
    // No translation list: 0409 with code page 0000; an empty one: 0000 0000.
    TSeis d, e;
    ASSERT_TRUE(d.Lee(BloqueVersionPrueba({}, {{QStringLiteral("04090000"), aValores}}, false)));
    EXPECT_EQ(d.s[2], QStringLiteral("1.2.3.4"));
    ASSERT_TRUE(e.Lee(BloqueVersionPrueba({}, {{QStringLiteral("00000000"), aValores}})));
    EXPECT_EQ(e.s[2], QStringLiteral("1.2.3.4"));
}

TEST_F(VersionInfo, SinBloqueTruncadoOLongitudesFueraDevuelveFalsoSinTocarNada)
{
    const QByteArray bloque = BloqueVersionPrueba({{0x0409, 0x04B0}}, {{QStringLiteral("040904B0"), aValores}});
    const QByteArray pe = ImagenPE(bloque);
    QByteArray largo = bloque;
    largo[0] = char(0xFF);
    largo[1] = char(0x7F);   // a length past the end
    QByteArray peLargo = pe;
    peLargo.replace(pe.size() - bloque.size(), bloque.size(), largo);
    // An ELF header whose section table lies far past the file.
    QByteArray elf(64, '\0');
    elf.replace(0, 6, "\x7f" "ELF\x02\x01");
    for (int i = 0; i < 7; ++i) elf[0x28 + i] = char(0xFF);
    elf[0x2F] = char(0x7F);
    elf[0x3A] = 64;
    elf[0x3C] = 2;
    elf[0x3E] = 1;
    const QByteArray casos[] = {QByteArray("MZ"), QByteArray("no es un programa"), pe.left(pe.size() - 40),
                                pe.left(0x250), peLargo, QByteArray(), elf};
    for (const QByteArray& c : casos) {
        TSeis s;
        EXPECT_FALSE(s.Lee(Fichero(c))) << c.size();
        EXPECT_EQ(s.s[0], QStringLiteral("a"));
        EXPECT_EQ(s.s[5], QStringLiteral("f"));
    }
    TSeis s;
    EXPECT_FALSE(s.Lee(dir.filePath(QStringLiteral("no-existe.exe"))));
    EXPECT_TRUE(s.Lee(Fichero(pe)));
}

TEST_F(VersionInfo, ElProgramaLeeSuPropioBloque)
{
    TInfoVersion info;
    ASSERT_TRUE(LeerInfoVersion(info));
    TSeis s;
    ASSERT_TRUE(s.Lee(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(s.s[0], info.sCompania);
    EXPECT_EQ(s.s[1], info.sDescripcion);
    EXPECT_EQ(s.s[2], info.sFileVersion);
    EXPECT_EQ(s.s[3], info.sNombreInterno);
    EXPECT_EQ(s.s[4], info.sCopyright);
    EXPECT_EQ(s.s[5], info.sNombreFichero);
}

}   // namespace
