// The image-zone page: the globals the designer sets, cargarmapa(), drawing
// and editing the zones over the image, and the two answers.
var puerto = "", imagen = "", zonas = "", tools = "", codigos = "", textos = "";

var mapa = (function () {
  "use strict";
  var lista = [], elegida = -1, inicio = null, nueva = null;

  function $(id) { return document.getElementById(id); }

  function direccionImagen(s) {
    if (!s) return "";
    if (/^(https?:|data:|file:)/i.test(s) || s.charAt(0) === "/") return s;
    return "http://localhost:" + puerto + "/" + s.replace(/\\/g, "/");
  }

  function punto(e) {
    var r = $("lienzo").getBoundingClientRect();
    return { x: e.clientX - r.left, y: e.clientY - r.top };
  }

  function dibujar() {
    var l = $("lienzo");
    Array.prototype.slice.call(l.querySelectorAll(".zona")).forEach(function (d) { d.remove(); });
    var todas = nueva ? lista.concat([nueva]) : lista;
    todas.forEach(function (z, i) {
      var d = document.createElement("div");
      d.className = "zona" + (i === elegida ? " elegida" : "");
      d.style.left = z.x1 + "px";
      d.style.top = z.y1 + "px";
      d.style.width = (z.x2 - z.x1) + "px";
      d.style.height = (z.y2 - z.y1) + "px";
      if (z.tool) d.title = z.tool;
      var s = document.createElement("span");
      s.textContent = z.cod + (z.txt ? " " + z.txt : "");
      d.appendChild(s);
      l.appendChild(d);
    });
    $("edicion").style.display = elegida >= 0 ? "" : "none";
    if (elegida >= 0) {
      $("zcod").value = lista[elegida].cod;
      $("ztxt").value = lista[elegida].txt;
      $("ztool").value = lista[elegida].tool;
    }
  }

  function cargar() {
    lista = ZonasMapa.leer(zonas, codigos, tools, textos);
    elegida = -1;
    var img = $("imagen");
    img.onload = dibujar;
    img.src = direccionImagen(imagen);
    dibujar();
  }

  function pulsar(e) {
    if (e.button !== 0) return;
    inicio = punto(e);
    nueva = null;
  }

  function mover(e) {
    if (!inicio) return;
    var p = punto(e);
    nueva = ZonasMapa.normaliza(inicio.x, inicio.y, p.x, p.y);
    nueva.cod = ""; nueva.txt = ""; nueva.tool = "";
    dibujar();
  }

  function soltar(e) {
    if (!inicio) return;
    var p = punto(e), z = ZonasMapa.normaliza(inicio.x, inicio.y, p.x, p.y);
    inicio = null;
    nueva = null;
    if (ZonasMapa.esZona(z)) {
      z.cod = ZonasMapa.siguienteCodigo(lista);
      z.txt = "";
      z.tool = "";
      lista.push(z);
      elegida = lista.length - 1;
    } else {
      elegida = ZonasMapa.zonaEn(lista, p.x, p.y);
    }
    dibujar();
  }

  // The three boxes into the chosen zone at once, so a redraw loses nothing.
  function guardarEdicion() {
    if (elegida < 0) return;
    lista[elegida].cod = $("zcod").value;
    lista[elegida].txt = $("ztxt").value;
    lista[elegida].tool = $("ztool").value;
    dibujar();
  }

  function iniciar() {
    var l = $("lienzo");
    l.addEventListener("mousedown", pulsar);
    l.addEventListener("mousemove", mover);
    document.addEventListener("mouseup", soltar);
    ["zcod", "ztxt", "ztool"].forEach(function (id) { $(id).addEventListener("change", guardarEdicion); });
    $("btnEliminar").addEventListener("click", function () {
      if (elegida < 0) return;
      lista.splice(elegida, 1);
      elegida = -1;
      dibujar();
    });
    $("btnAceptar").addEventListener("click", function () {
      guardarEdicion();
      console.log(ZonasMapa.mensajeAceptar(lista));
    });
    $("btnCancelar").addEventListener("click", function () { console.log(ZonasMapa.mensajeCancelar()); });
  }

  document.addEventListener("DOMContentLoaded", iniciar);
  return { cargar: cargar, zonas: function () { return lista; } };
})();

function cargarmapa() { mapa.cargar(); }
