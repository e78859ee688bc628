// Media references of the JSON handed to the runtime's pages, and the
// condition keys that the designer turns off.
#include "browser/THiloWebServer.h"

#include <gtest/gtest.h>

namespace {

struct TCaso {
    const char* sAntes;
    const char* sDespues;
};

void Comprobar(std::initializer_list<TCaso> casos, void (*f)(QString&))
{
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sAntes);
        QString t = QString::fromUtf8(c.sAntes);
        f(t);
        EXPECT_EQ(t.toStdString(), c.sDespues);
    }
}

void Ajustar(QString& t)
{
    AjustarRutasJSON(t, 7051, QStringLiteral("ABC"));
}

// Written with B = "http://localhost:7051" and the study code ABC.
TEST(AjustarRutasJSONTest, Claves)
{
    Comprobar({
        {R"({"fic":"a.png"})", R"({"fic":"http://localhost:7051/a.png"})"},
        {R"({"fic":""})", R"({"fic":"http://localhost:7051/"})"},
        {R"({"img":"http://x/a.png"})", R"({"img":"http://localhost:7051/http://x/a.png"})"},
        {R"({"FICHERO":"s.mp3","fondo":"f.jpg","snomswf":"p.swf"})",
         R"({"FICHERO":"http://localhost:7051/s.mp3","fondo":"http://localhost:7051/f.jpg","snomswf":"http://localhost:7051/p.swf"})"},
        // Not directly followed by a colon and a quote, or another key.
        {R"({"fic": "a.png","fic":1,"ficha":"a","xfic":"b"})", R"({"fic": "a.png","fic":1,"ficha":"a","xfic":"b"})"},
        {R"(["fic","a"])", R"(["fic","a"])"},
    }, Ajustar);
}

TEST(AjustarRutasJSONTest, FuncionesDeMedios)
{
    Comprobar({
        {R"x({"exp":"IMAGEN(\"a.png\")"})x", R"x({"exp":"IMAGEN(http://localhost:7051/\"a.png\")"})x"},
        {"video(v.mp4) Sonido(s.mp3)", "video(http://localhost:7051/v.mp4) Sonido(http://localhost:7051/s.mp3)"},
        {"IMAGEN (x)", "IMAGEN (x)"},
    }, Ajustar);
}

TEST(AjustarRutasJSONTest, FuentesEscapadas)
{
    Comprobar({
        {R"({"t":"<img src=\"a.png\">"})", R"({"t":"<img src=\"http://localhost:7051/a.png\">"})"},
        {R"({"t":"<img src=\"http://h/a.png\">"})", R"({"t":"<img src=\"http://h/a.png\">"})"},
        {R"({"t":"<img src=\"https://h/a.png\">"})", R"({"t":"<img src=\"https://h/a.png\">"})"},
        {R"({"t":"<img src=\"data:image/png;base64,AA\">"})", R"({"t":"<img src=\"data:image/png;base64,AA\">"})"},
        {R"({"t":"<img src=\\a.png>"})", R"({"t":"<img src=\\a.png>"})"},
        // Only blank + "src=" in lower case; a plain quote is not a JSON string's.
        {R"({"t":"<img SRC=\"a.png\"><img\tsrc=\"b.png\">"})", R"({"t":"<img SRC=\"a.png\"><img\tsrc=\"b.png\">"})"},
        {R"(<img src="a.png">)", R"(<img src="a.png">)"},
        {R"({"t":"<img src=\"a.png\"> <img src=\"b.png\"> <img src=\"data:x\">"})",
         R"({"t":"<img src=\"http://localhost:7051/a.png\"> <img src=\"http://localhost:7051/b.png\"> <img src=\"data:x\">"})"},
        {R"({"t":"<img src='a.png'> <img src='http://h/b.png'> <img src=c.png>"})",
         R"({"t":"<img src='http://localhost:7051/a.png'> <img src='http://h/b.png'> <img src=c.png>"})"},
        {" src=", " src="},
    }, Ajustar);
}

TEST(AjustarRutasJSONTest, Enlaces)
{
    Comprobar({
        {R"(<a href="doc.pdf">)", R"(<a href="http://localhost:7051/doc.pdf">)"},
        {R"({"t":"<a HREF=\"doc.pdf\">"})", R"({"t":"<a HREF=\"http://localhost:7051/doc.pdf\">"})"},
        {R"({"t":"<a href=\"http://h/doc.pdf\">"})", R"({"t":"<a href=\"http://localhost:7051/http://h/doc.pdf\">"})"},
        {"<a href=doc.pdf>", "<a href=doc.pdf>"},
    }, Ajustar);
}

TEST(AjustarRutasJSONTest, RutasDelEstudioEnElServidor)
{
    Comprobar({
        {R"({"fic":"estudios\/ABC\/a.png"})", R"({"fic":"http://localhost:7051/a.png"})"},
        {R"({"fic":"\/estudios\/abc\/a.png"})", R"({"fic":"http://localhost:7051/a.png"})"},
        {R"({"t":"<img src=\"Estudios\/ABC\/a.png\">"})", R"({"t":"<img src=\"http://localhost:7051/a.png\">"})"},
        {R"({"t":"ver estudios\/ABC\/b.png"})", R"({"t":"ver http://localhost:7051/b.png"})"},
        {R"({"t":"estudios\/OTRO\/b.png estudios/ABC/c.png"})", R"({"t":"estudios\/OTRO\/b.png estudios/ABC/c.png"})"},
    }, Ajustar);
    QString t = QStringLiteral(R"({"fic":"estudios\/\/a.png"})");
    AjustarRutasJSON(t, 7051, QString());
    EXPECT_EQ(t, QStringLiteral(R"({"fic":"http://localhost:7051/estudios\/\/a.png"})"));
}

TEST(AjustarRutasJSONTest, OtroPuerto)
{
    QString t = QStringLiteral(R"({"img":"a.gif"})");
    AjustarRutasJSON(t, 7100, QStringLiteral("X"));
    EXPECT_EQ(t, QStringLiteral(R"({"img":"http://localhost:7100/a.gif"})"));
}

TEST(DesactivarCondicionesJSONTest, TresClaves)
{
    Comprobar({
        {R"({"cnd":"A=1","oculta_cnd":"B","codcomp":"X"})", R"({"cndi":"A=1","oculta_cndi":"B","codcompi":"X"})"},
        {R"({"p":[{"CND":{"cnd":1}}],"q":{"Oculta_Cnd":[]}})", R"({"p":[{"cndi":{"cndi":1}}],"q":{"oculta_cndi":[]}})"},
        // The match includes the closing quote and the colon.
        {R"({"cndx":1,"cnd" :2,"xcnd":3,"t":"cnd:"})", R"({"cndx":1,"cnd" :2,"xcnd":3,"t":"cnd:"})"},
        {R"({"t":"\"cnd\":"})", R"({"t":"\"cnd\":"})"},
    }, DesactivarCondicionesJSON);
}

}  // namespace
