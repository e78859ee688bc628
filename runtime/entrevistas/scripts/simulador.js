// The simulator frames ("divSimular", "divSimularwd"): the functions and
// globals the program calls, over the engine of motor-base.js. The page asks
// the program for each page ("simul.CargarNuevaPag(n)"), gets it back in
// objPagina and draws it with the designer's geometry: a box per question,
// and in it a box per field the flow shows, with its live control; then
// Anterior and Siguiente, and the end screen. Widgets are drawn as plain
// boxes and inputs.
var objPagina = null;
var flujo = null;
var arrayCodComp = null;
var codvars = null;
var estilosque = null;
var obsPregunta = null;
var arrvalores = {};
var arrduraciones = {};
var orientacionCamb = false;
var ResH = -1, ResV = -1, ResPH = -1, ResPV = -1;
var tecladoCapturado = false;

var Simul = (function () {
  'use strict';
  var motor = null;
  var prueba = null;
  var fRwd = false;
  var orientacion = 'P';
  var nIdioma = 1;
  var datosRwd = null;

  function el(id) { return document.getElementById(id); }
  function aviso(s) { console.warn('Simulador: ' + s); }
  function manda(sOrden, v) { enviar(DisenoBase.mensaje(sOrden, v)); }

  // Values the program stored from the top window, or this frame's own.
  function valor(k) {
    var v = getItem(k);
    if (v === null && window.top !== window && window.top.getItem) v = window.top.getItem(k);
    return v;
  }
  function json(v, defecto) {
    if (v === null || v === undefined || v === '') return defecto;
    if (typeof v !== 'string') return v;
    try { return JSON.parse(v); } catch (e) { return defecto; }
  }

  function crearMotor() {
    var doc = fRwd && datosRwd ? datosRwd : {};
    var reg = doc.registro || json(valor('REGISTROVARS'), null);
    if (!reg) aviso('sin REGISTROVARS: las variables se leen como numéricas');
    nIdioma = parseInt(valor('VALOR_IDIOMA') || valor('IDIOMAQUE') || '1', 10) || 1;
    motor = new MB.Motor({
      flujo: json(doc.flujo, null) || flujo || json(valor('FLUJO'), []),
      codcomp: json(doc.codcomp, null) || arrayCodComp || [],
      registro: json(reg, {})
    }, aviso);
  }

  // Asks the program for the page of the current screen, or shows the end.
  function pidePagina() {
    if (!motor || !motor.actual) { pantallaFinal(); return; }
    var a = motor.actual, e = a.elementos[0];
    setItem('PAGACTIVA', a.pag);
    setItem('PREGACTIVA', e.elemento.preg);
    setItem('VARACTIVA', MB.nombreDe(e.elemento));
    manda('simul.CargarNuevaPag', [a.pag, fRwd]);
  }

  function contenedor() {
    var c = el('divContenedor');
    if (!c) {
      c = document.createElement('div');
      c.id = 'divContenedor';
      document.body.appendChild(c);
    }
    return c;
  }

  function dimensiones() {
    var w = parseInt(valor('ANCHO'), 10), h = parseInt(valor('ALTO'), 10);
    if (!(w > 0)) w = 800;
    if (!(h > 0)) h = 600;
    return orientacion === 'L' && h > w ? { w: h, h: w } : { w: w, h: h };
  }

  // A text of the study as the page shows it: without scripts or handlers.
  function texto(s) { return DisenoBase.limpiaHtml(s === undefined || s === null ? '' : String(s)); }

  function etiquetaCampo(c) {
    var t = MB.textoIdioma(c.txtext, nIdioma);
    return t ? texto(t) : texto(c.nom);
  }

  // Where the page places a field: its node among the question's fields.
  function nodoCampo(q, sNom) {
    var l = q && Array.isArray(q.vars) ? q.vars : [];
    for (var i = 0; i < l.length; i++)
      if (l[i] && String(l[i].nom).toUpperCase() === sNom) return l[i];
    return null;
  }

  // A box as the designer places it: x and lx in percent of W, y and ly of H.
  function ponCaja(el, n, W, H) {
    el.style.position = 'absolute';
    el.style.boxSizing = 'border-box';
    el.style.left = DisenoBase.aPixeles(n.x, W) + 'px';
    el.style.top = DisenoBase.aPixeles(n.y, H) + 'px';
    el.style.width = Math.max(0, DisenoBase.aPixeles(n.lx, W)) + 'px';
    el.style.height = Math.max(0, DisenoBase.aPixeles(n.ly, H)) + 'px';
  }

  // One field: its label and an input that takes the answer as text, in the
  // field's own box when the page places it (geo: {nodo, W, H}).
  function dibujaCampo(destino, c, sValor, geo) {
    var fila = document.createElement('div');
    fila.className = 'sim-campo';
    fila.id = 'SIM_VAR_' + String(c.nom).toUpperCase();
    if (geo) {
      ponCaja(fila, geo.nodo, geo.W, geo.H);
      fila.style.overflow = 'hidden';
      fila.style.padding = '2px';
    } else fila.style.margin = '4px';
    var et = document.createElement('label');
    et.innerHTML = etiquetaCampo(c);
    et.style.marginRight = '6px';
    var inp = document.createElement(c.tip === MB.TV.ALF && c.ln2 > 1 ? 'textarea' : 'input');
    inp.id = 'INP_' + String(c.nom).toUpperCase();
    inp.setAttribute('data-nom', String(c.nom).toUpperCase());
    inp.value = sValor;
    inp.style.maxWidth = '100%';
    inp.style.boxSizing = 'border-box';
    var err = document.createElement('span');
    err.id = 'ERR_' + String(c.nom).toUpperCase();
    err.className = 'sim-error';
    err.style.color = '#c00';
    err.style.marginLeft = '6px';
    fila.appendChild(et);
    fila.appendChild(inp);
    fila.appendChild(err);
    destino.appendChild(fila);
  }

  function dibujaPantalla() {
    var c = contenedor(), d = dimensiones();
    c.innerHTML = '';
    c.style.position = 'relative';
    c.style.width = d.w + 'px';
    c.style.height = d.h + 'px';
    c.style.overflow = 'auto';
    c.setAttribute('data-orientacion', orientacion);
    // Priming before any interview draws nothing.
    if (!motor) return;
    if (!motor.actual) { pantallaFinal(); return; }
    var pregs = objPagina && Array.isArray(objPagina.pregs) ? objPagina.pregs : [];
    // The k-th question of the page holds the flow's k-th question number of that page.
    var numeros = [];
    motor.flujo.forEach(function (e) {
      if (e.pag === motor.actual.pag && numeros.indexOf(e.preg) < 0) numeros.push(e.preg);
    });
    // As in the designer: a question spans the page, its y and ly in percent
    // of the page's height; its fields in percent of the page's width and of
    // the question's height.
    var cajas = {};
    pregs.forEach(function (q, k) {
      var caja = document.createElement('div');
      caja.className = 'sim-pregunta';
      caja.id = 'SIM_PREG_' + (k + 1);
      ponCaja(caja, { x: 0, y: q.y, lx: 100, ly: q.ly }, d.w, d.h);
      caja.style.height = Math.max(4, DisenoBase.aPixeles(q.ly, d.h)) + 'px';
      caja.style.outline = '1px solid #bbb';
      caja.style.outlineOffset = '-1px';
      caja.style.background = '#f4f6fa';
      c.appendChild(caja);
      if (k < numeros.length) cajas[numeros[k]] = { div: caja, preg: q, h: parseInt(caja.style.height, 10) };
    });
    var resto = null;
    motor.actual.elementos.forEach(function (x) {
      var p = cajas[x.elemento.preg], caja = p ? p.div : null;
      if (!caja) {
        if (!resto) {
          resto = document.createElement('div');
          resto.className = 'sim-pregunta';
          c.appendChild(resto);
        }
        caja = resto;
      }
      x.campos.forEach(function (campo) {
        var sNom = String(campo.nom).toUpperCase(), n = p ? nodoCampo(p.preg, sNom) : null;
        dibujaCampo(caja, campo, MB.textoRespuesta(motor.valores[sNom], motor.registro.sepdec),
          n ? { nodo: n, W: d.w, H: p.h } : null);
      });
      if (!x.campos.length) {
        var m = document.createElement('div');
        m.textContent = MB.nombreDe(x.elemento);
        caja.appendChild(m);
      }
    });
    var barra = document.createElement('div');
    barra.id = 'simBarra';
    barra.style.position = 'absolute';
    barra.style.bottom = '0';
    barra.style.right = '0';
    var mens = document.createElement('div');
    mens.id = 'simMensajes';
    mens.style.color = '#a00';
    barra.appendChild(mens);
    [['btnAnterior', 'Anterior', anterior], ['btnSiguiente', 'Siguiente', siguiente]].forEach(function (b) {
      var bt = document.createElement('button');
      bt.id = b[0];
      bt.textContent = b[1];
      bt.onclick = b[2];
      barra.appendChild(bt);
    });
    c.appendChild(barra);
    if (!motor.historia.length) barra.querySelector('#btnAnterior').disabled = true;
    var primero = c.querySelector('input,textarea');
    if (primero) primero.focus();
    console.log('simul: pantalla ' + motor.actual.pag);
  }

  function respuestas() {
    var r = {};
    Array.prototype.forEach.call(contenedor().querySelectorAll('[data-nom]'), function (i) {
      r[i.getAttribute('data-nom')] = i.value;
    });
    return r;
  }

  function siguiente() {
    if (!motor || !motor.actual) return;
    var r = motor.Siguiente(respuestas(), nIdioma);
    Array.prototype.forEach.call(contenedor().querySelectorAll('.sim-error'), function (s) { s.textContent = ''; });
    for (var k in r.errores) {
      var s = el('ERR_' + k);
      if (s) s.textContent = r.errores[k];
    }
    var m = el('simMensajes');
    if (m) m.textContent = r.mensajes.map(function (x) { return x.texto; }).join(' | ');
    r.mensajes.forEach(function (x) { console.log('simul: control ' + (x.rechaza ? 'rechaza' : 'avisa') + ': ' + x.texto); });
    if (r.avanza) pidePagina();
  }

  function anterior() {
    if (!motor) return;
    motor.Anterior();
    pidePagina();
  }

  function pantallaFinal() {
    var c = contenedor();
    c.innerHTML = '';
    var t = document.createElement('div');
    t.id = 'simFin';
    t.textContent = 'Fin de la entrevista';
    t.style.margin = '12px';
    c.appendChild(t);
    [['btnGuardar', 'Guardar', guardar], ['btnVerDatos', 'Ver datos', verDatos],
      ['btnReiniciar', 'Reiniciar', function () { manda('simul.IniciarSimul'); }],
      ['btnSalir', 'Salir', function () { manda('simul.SalirSimul'); }]].forEach(function (b) {
      var bt = document.createElement('button');
      bt.id = b[0];
      bt.textContent = b[1];
      bt.onclick = b[2];
      bt.style.margin = '4px';
      c.appendChild(bt);
    });
    console.log('simul: fin');
  }

  function guardar(sId) {
    if (!motor) return;
    var id = typeof sId === 'string' ? sId : window.prompt('Identificador de la prueba', '');
    if (id === null || id === undefined) return;
    manda('simul.guardarSimul', motor.RegistroPrueba(id));
  }
  function verDatos() { if (motor) manda('simul.visualizarDatos', motor.DatosRegistro()); }

  return {
    iniciar: function (fPrueba) {
      crearMotor();
      var k = 0;
      if (fPrueba && prueba) k = motor.CargarPrueba(prueba);
      motor.Empezar(k);
      pidePagina();
    },
    cargarPrueba: function (rec) { prueba = json(rec, null); },
    mostrar: function () { dibujaPantalla(); },
    orientar: function (o) {
      var nueva = o === 'L' ? 'L' : 'P';
      if (nueva !== orientacion) orientacion = nueva;
    },
    girar: function () { orientacion = orientacion === 'L' ? 'P' : 'L'; },
    rwd: function (datos) { fRwd = true; datosRwd = json(datos, {}); },
    fin: function () { motor = null; },
    motor: function () { return motor; },
    guardar: guardar, verDatos: verDatos, siguiente: siguiente, anterior: anterior,
    dimensiones: dimensiones
  };
})();

function iniciarEntrevista(fPrueba) { Simul.iniciar(!!fPrueba); }
function iniciarEntrevistaSimulador() {}
function cargarVariablesCompilador(f) { if (Array.isArray(f)) flujo = f; }
function cargarOpcSimul(rec) { Simul.cargarPrueba(rec); }
// The responsive frame gets the whole study in one object.
function cargarObjEntrevista(sCodEst, sModo, nCero, nIdioma, fAlgo, sDatos) { Simul.rwd(sDatos); }
function mostrarNuevaPaginaDispositivo() { Simul.mostrar(); }
function mostrarNuevaPagina() { Simul.mostrar(); }
// The device turns to "P" (portrait) or "L" (landscape); the callback always runs.
function cambiaOrientacionDispositivo(o, alTerminar) {
  try { Simul.orientar(o); } finally { if (typeof alTerminar === 'function') alTerminar(); }
}
function finalizarEntrevistaSimulador() { Simul.fin(); }
function inicializarEscala() {}
function dimensionarContenedor() {
  var c = document.getElementById('divContenedor'), d = Simul.dimensiones();
  if (c) { c.style.width = d.w + 'px'; c.style.height = d.h + 'px'; }
}
function entrevistaCentrar() {
  var c = document.getElementById('divContenedor');
  if (c) c.style.margin = '0 auto';
}
// Sizes the responsive frame to the chosen resolution.
function visSimul() {
  var f = window.frameElement || document.getElementById('divSimularwd');
  if (f && ResH > 0 && ResV > 0) { f.style.width = ResH + 'px'; f.style.height = ResV + 'px'; }
}
function desactivarTeclado(captura) { tecladoCapturado = !!captura; }
// Enter answers the screen, as Siguiente does.
document.onkeydown = function (e) {
  if (!tecladoCapturado && e && e.key === 'Enter' && !(e.target && e.target.tagName === 'TEXTAREA')) {
    Simul.siguiente();
    return false;
  }
  return true;
};
