// Shared functions of the runtime pages: stored values, elements, colours,
// events and messages to the program (the top window's console).
(function (global) {
  'use strict';

  // Pure helpers (no DOM).

  // A stored value is text: texts stay as they are, anything else is JSON.
  function textoGuardado(valor) {
    return typeof valor === 'string' ? valor : JSON.stringify(valor);
  }

  // A colour as the program stores it (blue, green, red bytes, BGR) as
  // "#rrggbb"; negative, larger than 0xFFFFFF or not a number: white.
  function getColorZelm(color) {
    var n = Number(color);
    if (!isFinite(n) || n < 0 || n > 0xFFFFFF || Math.floor(n) !== n) return '#ffffff';
    var r = n & 0xFF, g = (n >> 8) & 0xFF, b = (n >> 16) & 0xFF;
    function hex(x) { return (x < 16 ? '0' : '') + x.toString(16); }
    return '#' + hex(r) + hex(g) + hex(b);
  }

  // Style sheets arrive with "@@f@@" for a backslash and f, "@@0@@" for a
  // double quote; texts with "@@0@@" and "@@1@@" for double and single quotes.
  function desCSS(texto) {
    return String(texto).split('@@f@@').join('\\f').split('@@0@@').join('"');
  }
  function desTexto(texto) {
    return String(texto).split('@@0@@').join('"').split('@@1@@').join("'");
  }

  // Stored values. Both design frames live in one origin and would share
  // one store: each page keeps its values under its own prefix, the id of
  // the frame element that holds it ("disetarvik|ALTO"; a page of its own
  // uses "|ALTO"). Values the program writes straight into localStorage
  // (VistaActual …) belong to no page.
  var SEP = '|';
  function prefijo() {
    var fe = null;
    try { fe = global.frameElement; } catch (e) { fe = null; }
    return (fe && fe.id ? String(fe.id) : '') + SEP;
  }
  function claves(almacen) {
    var l = [];
    for (var i = 0; i < almacen.length; i++) l.push(almacen.key(i));
    return l;
  }

  function setItem(clave, valor) {
    global.localStorage.setItem(prefijo() + clave, textoGuardado(valor));
  }
  // A value the program put in the session (FLUJO, ARBOLFLUJO …) is read
  // with getItem too when local storage has none.
  function getItem(clave) {
    var valor = global.localStorage.getItem(prefijo() + clave);
    return valor !== null ? valor : getItemSession(clave);
  }

  // Values of the session; when the session storage is full they are kept
  // in memory on the top window, under the same prefixed keys.
  function memoriaSesion() {
    var top = global.top || global;
    if (!top.__memoriaSesion) top.__memoriaSesion = {};
    return top.__memoriaSesion;
  }
  function setItemSession(clave, valor) {
    var texto = textoGuardado(valor), k = prefijo() + clave;
    var memoria = memoriaSesion();
    try {
      global.sessionStorage.setItem(k, texto);
      delete memoria[k];
    } catch (e) {
      memoria[k] = texto;
    }
  }
  function getItemSession(clave) {
    var memoria = memoriaSesion(), k = prefijo() + clave;
    if (Object.prototype.hasOwnProperty.call(memoria, k)) return memoria[k];
    return global.sessionStorage.getItem(k);
  }

  function removeItem(clave) {
    var k = prefijo() + clave;
    global.localStorage.removeItem(k);
    global.sessionStorage.removeItem(k);
    delete memoriaSesion()[k];
  }
  // Clears this page's stored values but the key sConservar; the session
  // values too only when fSesion is true (false keeps them).
  function limpiarLocalStorage(sConservar, fSesion) {
    var p = prefijo(), guardada = sConservar === undefined || sConservar === null ? null : p + sConservar;
    var quitar = function (almacen) {
      claves(almacen).forEach(function (k) { if (k.indexOf(p) === 0 && k !== guardada) almacen.removeItem(k); });
    };
    quitar(global.localStorage);
    if (fSesion === true) {
      quitar(global.sessionStorage);
      var memoria = memoriaSesion();
      for (var k in memoria) if (k.indexOf(p) === 0 && k !== guardada) delete memoria[k];
    }
  }
  // Every page's values, and what the program wrote straight into the stores.
  function limpiarTodoLocalStorage() {
    global.localStorage.clear();
    global.sessionStorage.clear();
    var memoria = memoriaSesion();
    for (var k in memoria) delete memoria[k];
  }

  // Elements and events.

  function getElement(id) {
    return typeof id === 'string' ? global.document.getElementById(id) : id;
  }
  function fireEvent(elemento, nombre) {
    var el = getElement(elemento);
    if (!el) return false;
    var ev = new global.Event(nombre, { bubbles: true, cancelable: true });
    return el.dispatchEvent(ev);
  }

  // A message for the program: the program reads the top window's console.
  function enviar(msg) {
    var top = global.top || global;
    top.console.log(String(msg));
  }

  // The widget look-up that some calls go through; widgets are plain elements here.
  var dijit = global.dijit || {
    byId: function (id) {
      var el = getElement(id);
      return {
        domNode: el,
        show: function () { if (el) el.style.display = ''; },
        hide: function () { if (el) el.style.display = 'none'; }
      };
    }
  };

  var api = {
    getColorZelm: getColorZelm, desCSS: desCSS, desTexto: desTexto,
    setItem: setItem, getItem: getItem, setItemSession: setItemSession, getItemSession: getItemSession,
    removeItem: removeItem, limpiarLocalStorage: limpiarLocalStorage,
    limpiarTodoLocalStorage: limpiarTodoLocalStorage,
    getElement: getElement, fireEvent: fireEvent, enviar: enviar, dijit: dijit
  };
  for (var nombre in api) global[nombre] = api[nombre];
})(window);
