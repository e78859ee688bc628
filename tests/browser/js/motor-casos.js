// motor-base.js: the flow cursor, the logic of the elements and the records.
var REGM = { sepdec: ',', vars: [{ n: 0, nom: 'P1', tip: 1 }, { n: 1, nom: 'P2', tip: 1 }, { n: 2, nom: 'P3', tip: 1 },
  { n: 3, nom: 'OCU', tip: 3 }, { n: 4, nom: 'T1', tip: 5 }, { n: 5, nom: 'M1', tip: 2 }] };
// Codes: 0 P1=1, 1 P2=9, 2 P1=2, 3 (7) default, 4 a "dif" text.
var CODM = ['("P1",1)', '("P2",9)', '("P1",2)', '(7)', '{"dif":[{"l":1}]}'];
function flujoM(extra) {
  var f = [
    { pag: 1, preg: 1, tipo: 'V', nom: 'P1', tip: 1, intro: '', met: 0, nece: 1, valp: '1_3',
      saltos: [{ nomvar: 'P3', cnd: 'P1=1', codcomp: 0 }] },
    { pag: 1, preg: 2, tipo: 'V', nom: 'OCU', tip: 3, intro: '', met: 0, oculta: 1, valdefs: [{ xpr: '7', xpr_codcomp: 3 }] },
    { pag: 2, preg: 3, tipo: 'V', nom: 'P2', tip: 1, intro: '', met: 0,
      filtros: [{ nomvar: 'T1', cnd: 'P1=2', codcomp: 2 }],
      controles: [{ cnd: 'P2=9', codcomp: 1, acc: 0, mens: [{ id: 1, trad: 'No vale 9' }] }] },
    { pag: 3, preg: 4, tipo: 'V', nom: 'P3', tip: 1, intro: '', met: 0 },
    { pag: 4, preg: 5, tipo: 'V', nom: 'T1', tip: 5, intro: '', met: 0 }
  ];
  return f.concat(extra || []);
}
function motorM(extra, avisos) {
  return new MB.Motor({ flujo: flujoM(extra), codcomp: CODM, registro: REGM }, function (s) { if (avisos) avisos.push(s); });
}
function paginas(m, respuestas) {
  var l = [];
  m.Empezar(0);
  for (var k = 0; m.actual && k < 10; ++k) {
    l.push(m.actual.pag);
    if (!m.Siguiente(respuestas[k] || {}, 1).avanza) break;
  }
  return l.concat(m.fin ? ['fin'] : []);
}

caso('motor: recorrido, salto, filtro y control', function () {
  igual(paginas(motorM(), [{ P1: '3' }, { P2: '1' }, { P3: '1' }, { T1: 'x' }]), [1, 2, 3, 4, 'fin']);
  // Jump P1=1 goes to P3 (page 3).
  igual(paginas(motorM(), [{ P1: '1' }, { P3: '1' }, { T1: '' }]), [1, 3, 4, 'fin']);
  // Filter P1=2 on P2 skips it to T1.
  igual(paginas(motorM(), [{ P1: '2' }, { T1: '' }]), [1, 4, 'fin']);
  // A refusing control keeps the screen and says why.
  var m = motorM();
  m.Empezar(0);
  m.Siguiente({ P1: '3' });
  var r = m.Siguiente({ P2: '9' }, 1);
  igual([r.avanza, r.mensajes, m.actual.pag], [false, [{ texto: 'No vale 9', rechaza: true }], 2]);
  igual(m.valores.P2, undefined);
});

caso('motor: comprobación de respuestas', function () {
  var m = motorM();
  m.Empezar(0);
  igual(m.Siguiente({ P1: '' }).errores, { P1: 'Respuesta obligatoria' });
  igual(m.Siguiente({ P1: 'x' }).errores, { P1: 'Respuesta no válida' });
  igual(m.Siguiente({ P1: '2,5' }).errores, { P1: 'Respuesta no válida' });
  igual(m.Siguiente({ P1: '5' }).errores, { P1: 'Valor no permitido' });
  igual(m.Siguiente({ P1: '+' }).avanza, true);
  igual([MB.leeRespuesta('1; 3', 2, ','), MB.leeRespuesta('2,5', 3, ','), MB.leeRespuesta('31/1/2021', 6, ','),
    MB.leeRespuesta('12:00', 7, ','), MB.leeRespuesta('30/2/2021', 6, ','), MB.leeRespuesta(' a ', 5, ',')],
    [[1, 3], 2.5, 44227, 0.5, null, ' a ']);
});

caso('motor: valor por defecto de un campo oculto, en su índice del registro', function () {
  var m = motorM();
  m.Empezar(0);
  igual(m.actual.elementos.map(function (x) { return x.elemento.nom; }), ['P1']);
  var d = m.DatosRegistro().valores;
  igual([d.length, d[3], d[0]], [6, { OCU: '7' }, null]);
});

caso('motor: prueba: valores y variable de inicio', function () {
  var avisos = [], m = motorM([], avisos);
  igual(m.CargarPrueba({ id: 'a', tipo: 'V', varinicio: 'P3', valores: [{ P1: '1' }, { T1: ' hola ' }, { M1: '1;2' }] }), 3);
  igual(m.Empezar(m.inicio).pag, 3);
  igual([m.valores.P1, m.valores.T1, m.valores.M1], [1, ' hola ', [1, 2]]);
  igual(m.RegistroPrueba('x'), { id: 'x', tipo: 'V', varinicio: 'P3', valores: [{ P1: '1' }, { T1: ' hola ' }, { M1: '1;2' }] });
  // A start that names nothing: the first element, with a warning.
  igual([m.CargarPrueba({ varinicio: 'ZZ' }), avisos.length], [0, 1]);
});

caso('motor: código que no se lee: aviso único, la entrevista sigue', function () {
  var avisos = [];
  var m = motorM([{ pag: 5, preg: 6, tipo: 'V', nom: 'P3', tip: 1, intro: '', met: 0,
    filtros: [{ nomvar: 'P1', cnd: 'x', codcomp: 4 }, { nomvar: 'P1', cnd: 'x', codcomp: 4 }] }], avisos);
  igual(paginas(m, [{ P1: '3' }, { P2: '1' }, { P3: '1' }, { T1: '' }, { P3: '1' }]), [1, 2, 3, 4, 5, 'fin']);
  igual([avisos.length, avisos[0].indexOf('Código 4') === 0], [1, true]);
});

caso('motor: anterior y destinos especiales', function () {
  var m = motorM();
  m.Empezar(0);
  m.Siguiente({ P1: '3' });
  igual(m.Anterior().pag, 1);
  m = new MB.Motor({ flujo: [{ pag: 1, preg: 1, tipo: 'V', nom: 'P1', tip: 1, saltos: [{ nomvar: '@FINALIZAR@', codcomp: 0 }] },
    { pag: 2, preg: 2, tipo: 'V', nom: 'P2', tip: 1 }], codcomp: CODM, registro: REGM });
  igual(paginas(m, [{ P1: '1' }]), [1, 'fin']);
});

caso('motor: filtro hacia un destino que no existe: solo salta su elemento', function () {
  var m = new MB.Motor({ flujo: [
    { pag: 1, preg: 1, tipo: 'V', nom: 'P1', tip: 1, filtros: [{ nomvar: 'NADIE', codcomp: 5 }] },
    { pag: 1, preg: 2, tipo: 'V', nom: 'P2', tip: 1 }], codcomp: CODM.concat(['(1)']), registro: REGM });
  igual(m.Empezar(0).elementos.map(function (x) { return x.elemento.nom; }), ['P2']);
});

caso('motor: valor por defecto de un texto calculado en RESULT', function () {
  var cod = forma(['hola'], [['RASIG', cad(0), null, RES, 'A'], ['FIN']]);
  var m = new MB.Motor({ flujo: [
    { pag: 1, preg: 1, tipo: 'V', nom: 'T1', tip: 5, oculta: 1, valdefs: [{ xpr: "'hola'", xpr_codcomp: 0 }] },
    { pag: 1, preg: 2, tipo: 'V', nom: 'P1', tip: 1 }], codcomp: [cod], registro: REGM });
  m.Empezar(0);
  igual(m.valores.T1, 'hola');
});

caso('motor: rotación de una lista de preguntas, sus valores y botones', function () {
  var f = [
    { pag: 1, preg: 1, tipo: 'V', nom: 'P1', tip: 1, grupo: 1 },
    { pag: 2, preg: 2, tipo: 'V', nom: 'P2', tip: 1, grupo: 1 },
    { pag: 3, preg: 3, tipo: 'V', nom: 'P3', tip: 1, grupo: 1 },
    { pag: 4, preg: 4, tipo: 'V', nom: 'T1', tip: 5 }];
  var m = new MB.Motor({ flujo: f, codcomp: CODM, registro: REGM, rotacion: { grupos: ['3;1;9', ''], vars: { OCU: '2' } } });
  // The chosen order first (an order outside the list ignored), the rest after.
  igual(paginas(m, []), [3, 1, 2, 4, 'fin']);
  igual(m.valores.OCU, 2);
  // A button that leads to a field goes there once the screen is answered;
  // one that names nothing says so and moves on.
  m.Empezar(0);
  igual([m.Siguiente({ P3: '1' }, 1, 'T1').avanza, m.actual.pag], [true, 4]);
  m.Empezar(0);
  igual(m.Siguiente({ P3: '1' }, 1, 'NADA').mensajes, [{ texto: 'El destino NADA no está en el flujo', rechaza: false }]);
  m.Terminar('Rechazada');
  igual([m.fin, m.actual, m.resultado], [true, null, 'Rechazada']);
});

caso('motor: rotación de las listas de un grupo de listas, con la de sus preguntas', function () {
  var f = [
    { pag: 1, preg: 1, tipo: 'V', nom: 'P1', tip: 1, grupo: 1 },
    { pag: 2, preg: 2, tipo: 'V', nom: 'P2', tip: 1, grupo: 2 },
    // A video has no "grupo": its question's place names its list.
    { pag: 3, preg: 3, tipo: 'X', nom: 'VID' },
    { pag: 4, preg: 4, tipo: 'V', nom: 'P3', tip: 1, grupo: 3 },
    { pag: 5, preg: 5, tipo: 'V', nom: 'T1', tip: 5 }];
  var listas = [{ nom: 'L1', pregini: 0, pregfin: 0 }, { nom: 'L2', pregini: 1, pregfin: 2 }, { nom: 'L3', pregini: 3, pregfin: 3 }];
  var grupos = [{ nom: 'G', grupini: 1, grupfin: 3 }];
  function motor(rot) {
    return new MB.Motor({ flujo: JSON.parse(JSON.stringify(f)), codcomp: CODM, registro: REGM, rotacion: rot,
      grupos: listas, listasgrupos: grupos });
  }
  // The lists as blocks: L3, L1, then L2 (not named) with its video.
  igual(paginas(motor({ listas: ['3;1'] }), []), [4, 1, 2, 3, 5, 'fin']);
  // Both rotations: L2's questions turned within the rotated lists.
  igual(paginas(motor({ listas: ['3;1'], grupos: ['', '2;1', ''] }), []), [4, 1, 3, 2, 5, 'fin']);
  // No order ("-1"), or a group that is not in the study: nothing moves.
  igual(paginas(motor({ listas: ['-1', '2;1'] }), []), [1, 2, 3, 4, 5, 'fin']);
  // A jump finds its target where the rotation put it.
  var m = motor({ listas: ['2;3;1'] });
  igual(m.posicion.P1, 3);
});

caso('motor: la parte abierta de una semiabierta solo cuando se elige su código', function () {
  var reg = { sepdec: ',', vars: [{ n: 0, nom: 'SA', tip: 1 }, { n: 1, nom: 'SA_O', tip: 5 }, { n: 2, nom: 'SM', tip: 2 },
    { n: 3, nom: 'SM_O', tip: 3 }, { n: 4, nom: 'SIEMPRE', tip: 5 }] };
  var f = [{ pag: 1, preg: 1, tipo: 'M', nom: 'SA', vars: [
    { nom: 'SA', tip: 1, nece: 1 },
    { nom: 'SA_O', tip: 5, nece: 1, varsemi: 'SA', codsemi: '5' },
    { nom: 'SIEMPRE', tip: 5, nece: 1, varsemi: '', codsemi: '' }] },
  { pag: 1, preg: 2, tipo: 'M', nom: 'SM', vars: [
    { nom: 'SM', tip: 2 },
    { nom: 'SM_O', tip: 3, nece: 1, valp: '1_9', varsemi: 'SM', codsemi: '8' }] },
  { pag: 2, preg: 3, tipo: 'V', nom: 'SIG', tip: 5 }];
  var casos = [
    // [answers, errors, SA_O and SM_O kept]
    [{ SA: '1', SA_O: '', SIEMPRE: 'a', SM: '1;2', SM_O: '' }, {}, [null, null]],
    [{ SA: '1', SA_O: 'otro', SIEMPRE: 'a', SM: '', SM_O: '99' }, {}, [null, null]],
    [{ SA: '5', SA_O: '', SIEMPRE: '', SM: '2;8', SM_O: '' }, { SA_O: 'Respuesta obligatoria', SIEMPRE: 'Respuesta obligatoria',
      SM_O: 'Respuesta obligatoria' }, null],
    [{ SA: '5', SA_O: 'x', SIEMPRE: 'a', SM: '8', SM_O: '99' }, { SM_O: 'Valor no permitido' }, null],
    [{ SA: '5', SA_O: 'x', SIEMPRE: 'a', SM: '8', SM_O: '3' }, {}, ['x', 3]]
  ];
  casos.forEach(function (c, k) {
    var m = new MB.Motor({ flujo: f, codcomp: [], registro: reg });
    m.Empezar(0);
    // An open answer given before and now closed is not kept either.
    m.valores.SA_O = 'antes';
    var r = m.Siguiente(c[0], 1);
    igual(r.errores, c[1], 'caso ' + k);
    if (c[2]) igual([m.valores.SA_O === undefined ? null : m.valores.SA_O, m.valores.SM_O === undefined ? null : m.valores.SM_O], c[2], 'caso ' + k);
  });
  // The parent answered on an earlier screen opens the field too.
  var m = new MB.Motor({ flujo: f, codcomp: [], registro: reg });
  m.valores.SM = [8];
  igual([m.Abierto(f[1].vars[1], {}), m.Abierto(f[1].vars[1], { SM: '1' }), m.Abierto(f[0].vars[2], {})], [true, false, true]);
});
