// interp.js: the reader of the code forms and the machine's rules, one
// table per behaviour.
var REG = new Interp.Registro({ sepdec: ',', vars: [
  { n: 20, nom: 'P1', tip: 1 }, { n: 22, nom: 'P3', tip: 2 }, { n: 23, nom: 'N1', tip: 3 },
  { n: 24, nom: 'P5', tip: 5 }, { n: 25, nom: 'P6', tip: 6 }, { n: 27, nom: 'B', tip: 14 }] });

// A general form written as the program writes it: [mnemonic, a1, a2, r, class letter].
function forma(pool, inst) {
  var s = '{';
  if (pool.length) {
    s += ' "cad" : {';
    pool.forEach(function (e, k) { s += '"' + k + '" : "' + e + '",'; });
    s = s.slice(0, -1) + '},';
  }
  s += ' "inst" : [ {';
  inst.forEach(function (x, k) {
    s += '"' + (k + 1) + '":{"c" : "' + x[0] + '",';
    ['"a1":{', '"a2":{', '"r":{'].forEach(function (sAp, j) {
      if (x[j + 1]) s += sAp + x[j + 1] + '},';
    });
    if (x[4]) s += '"tr":"' + x[4] + '"'; else s = s.slice(0, -1);
    s += k < inst.length - 1 ? '},' : '}';
  });
  return s + '} ]}';
}
var RES = '"t":4,"p":-2,"n":0';
function ent(i) { return '"t":0,"i":' + i; }
function rea(r) { return '"t":1,"r": ' + r; }
function pos(p, n) { return '"t":4,"p":' + p + ',"n":' + (n || 0); }
function eti(e) { return '"t":5,"e":' + e; }
function cad(i) { return '"t":2,"i":' + i; }

function corre(texto, fuente) {
  var l = Interp.Leer(texto, REG);
  if (!l.codigo) return 'ERROR';
  return l.codigo.Ejecutar(fuente || {}).resultado;
}
function registro(o) {
  var g = [];
  return {
    guardados: g,
    DameDatoNumero: function (n, v) { return v in (o.num || {}) ? o.num[v] : -1e300; },
    DameDatoTexto: function (n, v) { return (o.txt || {})[v] || ''; },
    DameDatoCodigos: function (n, v) { return (o.cod || {})[v] || []; },
    EsDatoMas: function (n, v) { return (o.esp || {})[v] === '+'; },
    EsDatoVacio: function (n, v) { return (o.esp || {})[v] === ''; },
    GuardaDatoReal: function (n, v, d) { g.push('R' + v + '=' + d); },
    GuardaDatoEntero: function (n, v, d) { g.push('E' + v + '=' + d); },
    GuardaDatoTexto: function (n, v, s) { g.push('T' + v + '=' + s); },
    GuardaDatoActivo: function (n, f) { g.push('A' + f); }
  };
}

// A condition "P=v": 1 when it holds.
function condicion(a1, a2, tr, pool) {
  return forma(pool || [], [['RIGUAL', a1, a2, eti(5), tr], ['NADA'], ['RASIG', ent(0), null, RES, 'N'],
    ['GOTOS', null, null, eti(6)], ['RASIG', ent(1), null, RES, 'N'], ['FIN']]);
}

caso('lector: formas compactas', function () {
  [
    ['("P1",3)', { num: { 20: 3 } }, 1],
    ['("P1",3)', { num: { 20: 2 } }, 0],
    ['!("P1",3)', { num: { 20: 3 } }, 0],
    ['("P1",1,3)', { num: { 20: 2 } }, 1],
    ['("P3",2)', { cod: { 22: [1, 2] } }, 1],
    ['("P3",1,2)', { cod: { 22: [5, 2] } }, 1],
    ['("P3",-1.69E308)', { cod: { 22: [-3] } }, 1],
    ['("P5","a*c")', { txt: { 24: 'abc' } }, 1],
    ['("P5","a*c")', { txt: { 24: 'ac' } }, 0],
    ['("P5","A","C")', { txt: { 24: 'B' } }, 1],
    ['!("P5","A","C")', { txt: { 24: 'B' } }, 0],
    ['("N1",2.5)', { num: { 23: 2.5 } }, 1],
    ['("p1",3)', { num: { 20: 3 } }, 1],
    ['(12.5)', {}, 12.5],
    ['(-7)', {}, -7],
    ['("x")', {}, 0]
  ].forEach(function (c) { igual(corre(c[0], registro(c[1])), c[2], c[0]); });
});

caso('lector: forma general, marcadores y clase 255 sin "tr"', function () {
  // P27-P30: "", "-", "&" and the plus marker written as a number.
  [['"t":1,"r":""', -1.67e308], ['"t":1,"r":"-"', -1.7e308], ['"t":1,"r":"&"', -1.68e308],
    ['"t":1,"r": -1.69E308', -1.69e308], ['"t":1,"r": 2.50000', 2.5], ['"t":1,"r": INF', Infinity]]
    .forEach(function (c) {
      igual(Interp.Leer(forma([], [['RASIG', c[0], null, RES, 'N'], ['FIN']]), REG).codigo.r[0], c[1], c[0]);
    });
  // No "cad": P1 followed by P6.
  var s = forma([], [['RSUM', ent(2), rea('0.50000'), RES, 'N'], ['FIN']]);
  igual(s.slice(0, 14), '{ "inst" : [ {');
  igual(corre(s), 2.5);
  // Pool texts with the writer's escapes; a lone backslash stays.
  igual(corre(forma(['a\\\\b', 'x\\ty', 'c\\d'], [['RASIG', cad(0), null, pos(24), 'A'], ['RASIG', cad(1), null, pos(24), 'A'],
    ['RASIG', cad(2), null, pos(24), 'A'], ['FIN']]), registro({})), 0);
  var r = registro({});
  Interp.Leer(forma(['a\\\\b'], [['RASIG', cad(0), null, pos(24), 'A'], ['FIN']]), REG).codigo.Ejecutar(r);
  igual(r.guardados, ['T24=a\\b']);
});

caso('lector: forma empaquetada en líneas de 76', function () {
  var s = 'eNqNjrEOgjAYhF+lubkmtAJDtybGpomBRHQSB0AGFmKUjfTd/WmJEB106d98d7m7kaGpbmCKjYim\r\n' +
    'g6puwCHCvyxrOM7Q9c9hIheyCagRjdeP1pz1geyVhwNUzHGHknR6qMiRImdFcnQBPWaScLT0EhkI\r\n' +
    'QVMT5BKe6Z1H21WfLqxZ10VfoWHARr4H+OxsCoqXIJOf8gKfU1JHruRnnfivLl2C9paIY1f3AklU\r\n' +
    'WIA=';
  igual(Interp.esEmpaquetado(s), true);
  igual(corre(s, registro({ txt: { 24: 'abc' } })), 1);
  igual(corre(s, registro({ txt: { 24: 'abd' } })), 0);
  igual(corre(s.replace(/\r\n/g, '')), 0);   // the line breaks are not required
});

caso('lector: errores', function () {
  [
    '{"dif":[{"l":3,"a1":{"p":12,"n":0}}]}', '{"igual":1}', 'eNq###', 'QUJD', '{ "inst" : [ {"1":{"c" : "XX"}} ]}',
    forma(['a'], [['RASIG', cad(3), null, RES, 'A'], ['FIN']]), '{ "inst" : [ ]}', '("ZZ",1)', '(', '', '("P1",x)'
  ].forEach(function (s) {
    var l = Interp.Leer(s, REG);
    igual(l.codigo === null && l.error !== '', true, s);
  });
});

caso('máquina: casos límite del intérprete', function () {
  var V = -1e300;
  [
    // A missing variable compared with 3: the condition does not hold.
    [condicion(pos(23), ent(3), 'N'), {}, 0],
    [forma([], [['RSUM', pos(23), ent(1), RES, 'N'], ['FIN']]), {}, V],
    [forma([], [['RDIVI', ent(5), ent(0), RES, 'N'], ['FIN']]), {}, Infinity],
    [forma([], [['CREAMES', ent(2020), ent(13), RES, 'N'], ['FIN']]), {}, V],
    [forma([], [['RMEN', pos(23), ent(3), eti(3), 'N'], ['GOTOS', null, null, eti(4)], ['RASIG', ent(1), null, RES, 'N'], ['FIN']]), {}, 1],
    [condicion(pos(22), ent(3), 'M'), { cod: { 22: [1, 3] } }, 1],
    [condicion(pos(22), pos(22), 'M'), { cod: { 22: [1, 2] } }, 1],
    [condicion(pos(24), cad(0), 'A', ['a*c']), { txt: { 24: 'axyc' } }, 1],
    [condicion(pos(24), cad(0), 'A', ['a*c']), { txt: { 24: 'ac' } }, 0],
    [condicion(pos(24), '"t":6,"i1":0,"i2":1', 'A', ['A', 'C']), { txt: { 24: 'B' } }, 1],
    [forma([], [['NUMERA', ent(1), null, RES, 'N'], ['FIN']]), {}, 1],
    [forma([], [['GRUPOS', ent(4), null, RES, 'N'], ['FIN']]), {}, 1],
    [forma([], [['MAXIDX', rea('3.00000'), null, RES, 'N'], ['NADA', ent(3), ent(7)], ['NADA', ent(7)], ['FIN']]), {}, 2],
    [forma([], [['MAXIDX', rea('0.00000'), null, RES, 'N'], ['FIN']]), {}, 0],
    [forma([], [['CUOTAR', cad(0), null, RES, 'N'], ['FIN']]).replace('{ "inst"', '{ "cad" : {"0" : "P1=1"}, "inst"'), {}, -1],
    [forma([], [['REDON', rea('2.50000'), ent(0), RES, 'N'], ['FIN']]), {}, 3],
    [forma([], [['REDON', rea('-0.40000'), ent(0), RES, 'N'], ['FIN']]), {}, 0],
    [forma([], [['REDON', rea('1.25000'), ent(1), RES, 'N'], ['FIN']]), {}, 1.3],
    [forma([], [['TRUNCA', rea('-2.70000'), null, RES, 'N'], ['FIN']]), {}, -2],
    [forma([], [['CONV', rea('-2.70000'), null, RES, 'N'], ['FIN']]), {}, -2]
  ].forEach(function (c, k) {
    igual(corre(c[0], registro(c[1])), c[2], 'fila ' + k);
  });
});

caso('máquina: textos', function () {
  function texto(inst, pool, f) {
    var r = registro(f || {});
    Interp.Leer(forma(pool, inst), REG).codigo.Ejecutar(r);
    return r.guardados;
  }
  igual(texto([['SUBSTR', cad(0), '"t":3,"r1":2.00,"r2":4.00', pos(24), 'A'], ['FIN']], ['abcdef']), ['T24=bcd']);
  igual(texto([['F2S', rea('2.50000'), null, pos(24), 'A'], ['FIN']], []), ['T24=2,5']);
  igual(texto([['RASIG', pos(23), null, pos(24), 'A'], ['FIN']], [], { num: { 23: -1e300 } }), ['T24=-1E300']);
  igual(texto([['RASIG', pos(23), null, pos(24), 'A'], ['FIN']], [], { esp: { 23: '+' } }), ['T24=+']);
  // STR2INT of 2,5 under "," gives 3 (stored as an integer into a single-code field); of x, missing.
  igual(texto([['S2I', cad(0), null, pos(20), 'A'], ['FIN']], ['2,5']), ['E20=3']);
  igual(texto([['S2I', cad(0), null, pos(20), 'A'], ['FIN']], ['x']), ['T20=']);
  var largo = new Array(1100).join('z');
  igual(texto([['RASIG', cad(0), null, pos(24), 'A'], ['FIN']], [largo])[0].length, 4 + 1024);
});

caso('máquina: registro de actividad, resultado y valores que quedan', function () {
  var r = registro({});
  var c = Interp.Leer(forma([], [['RASIG', ent(1), null, pos(-1), 'N'], ['FIN']]), REG).codigo;
  c.Ejecutar(r);
  igual(r.guardados, ['Atrue']);
  // The result register is the first variable written, not the first read.
  r = registro({ num: { 23: 4 } });
  c = Interp.Leer(forma([], [['RSUM', pos(23), ent(1), pos(28), 'N'], ['FIN']]), REG).codigo;
  igual(c.Ejecutar(r).resultado, 5);
  igual(r.guardados, ['R28=5']);
  // Temporaries keep the previous run's value.
  c = Interp.Leer(forma([], [['RSUM', pos(1, 1), ent(1), pos(1, 1), 'N'], ['RASIG', pos(1, 1), null, RES, 'N'], ['FIN']]), REG).codigo;
  c.Ejecutar({});
  igual(c.Ejecutar({}).resultado, 2);
});

caso('máquina: bucles, saltos fuera y límite de pasos', function () {
  var bucle = forma([], [['GOTOS', null, null, eti(1)], ['FIN']]);
  var x = Interp.Leer(bucle, REG).codigo.Ejecutar({});
  igual([x.ok, x.resultado], [false, -1e300]);
  x = Interp.Leer(forma([], [['GOTOS', null, null, eti(9)], ['FIN']]), REG).codigo.Ejecutar({});
  igual(x.ok, false);
});

caso('rutinas: formato general, printf y números', function () {
  igual([Interp.formatoGeneral(1 / 3, ','), Interp.formatoGeneral(1e15, '.'), Interp.formatoGeneral(0.00001234, '.'),
    Interp.formatoGeneral(-1e300, '.'), Interp.formatoGeneral(123456789012345, '.'), Interp.formatoGeneral(NaN, '.')],
    ['0,333333333333333', '1E15', '0.00001234', '-1E300', '123456789012345', 'NAN']);
  igual([Interp.fijo(2.5, 0), Interp.fijo(-2.5, 0), Interp.fijo(0.125, 2), Interp.fijo(1.005, 2), Interp.fijo(1e21, 1)],
    ['3', '-3', '0.13', '1.00', '1000000000000000000000.0']);
  igual([Interp.textoAReal(' 2,5 ', ','), Interp.textoAReal('2.5', ','), Interp.textoAReal('1e5', '.'), Interp.textoAReal('', '.')],
    [2.5, null, 100000, null]);
  igual([Interp.redondeoEntero(2.5), Interp.redondeoEntero(-2.5), Interp.redondeoEntero(-2.7), Interp.redondeoEntero(3e9)],
    [3, -2, -2, null]);
  igual([Interp.coincideComodin('abc', 'a?c'), Interp.coincideComodin('abc', 'a?d'), Interp.coincideComodin('a?c', 'a*c'),
    Interp.coincideComodin('ab', 'ab*'), Interp.coincideComodin('abc', '*abc')], [true, false, false, true, false]);
  // 31 January to 1 March: (1 - 31) + 30 * 2.
  igual(Interp.diferenciaFechas(Interp.N.DIAS, Interp.codificaFecha(2021, 1, 31), Interp.codificaFecha(2021, 3, 1)), 30);
});

caso('rutinas: estadísticas', function () {
  var E = Interp.estadisticas, V = -1e300;
  igual(E.maximo([2, V, 5]), [5, 2]);
  igual(E.minimo([3, V, 4])[0], V);
  igual(E.minimo([3, -1.67e308])[0], 3);
  igual(E.varianza([2, 4], true), 1);
  igual([E.rangoMin([5, 5, 3]), E.rangoMin([5])], [2, 0]);
  igual([E.ranking([2, 1, 3]), E.ranking([1, 3]), E.ranking([1, 1, 2]), E.ranking([0, 1])], [3, -1, -1, 1]);
  igual([E.repetidos([1, 2, 1]), E.repetidos([V, V])], [1, 0]);
});
