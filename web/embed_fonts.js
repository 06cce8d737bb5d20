// Writes the font files that the baked glyphs were rendered from as C++
// tables, compressed with zlib, so that the page's vector device draws text
// with the very faces the native programs use; and each font's licence, as
// its Debian package states it, for the page to carry beside it.
//   node embed_fonts.js BAKED_TABLES.cpp OUT.cpp OUT_LICENCES.txt
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const zlib = require('zlib');

const [tablesFile, outFile, licenceFile] = process.argv.slice(2);
if (!licenceFile) {
  console.error('usage: node embed_fonts.js BAKED_TABLES.cpp OUT.cpp OUT_LICENCES.txt');
  process.exit(2);
}

// The files of the baked tables' `files` list, as wavemix-bake-glyphs quotes them.
const tables = fs.readFileSync(tablesFile, 'utf8');
const list = /const File files\[\] = \{([\s\S]*?)\};/.exec(tables);
if (!list) throw new Error(`${tablesFile}: no list of font files`);
const paths = [...new Set([...list[1].matchAll(/\{"((?:[^"\\]|\\.)*)", \d+\}/g)]
    .map(([, quoted]) => quoted.replace(/\\(.)/g, '$1')))];

// Only a font whose Debian package grants copies may go into the page.
function LicenceOf(file) {
  let owner;
  try {
    owner = execFileSync('dpkg-query', ['-S', file], {encoding: 'utf8'});
  } catch {
    throw new Error(`${file} belongs to no Debian package, whose licence the page could carry`);
  }
  const name = owner.split(':')[0];
  return {name, text: fs.readFileSync(`/usr/share/doc/${name}/copyright`, 'utf8')};
}

let code = '// Written by web/embed_fonts.js from the baked glyphs\' font files.\n' +
           '#include "embedded_font_data.h"\n\nnamespace wavemix::embedded {\nnamespace {\n\n';
const rows = [];
const licences = new Map();
paths.forEach((file, i) => {
  const bytes = fs.readFileSync(file);
  const deflated = zlib.deflateSync(bytes, {level: 9});
  code += `const unsigned char font${i}[] = {`;
  for (let at = 0; at < deflated.length; at += 32) {
    code += `\n    ${[...deflated.subarray(at, at + 32)].join(',')},`;
  }
  code += '\n};\n\n';
  rows.push(`    {${JSON.stringify(file)}, font${i}, sizeof font${i}, ${bytes.length}},`);
  const licence = LicenceOf(file);
  licences.set(licence.name, licence.text);
});
code += '}  // namespace\n\nconst FontData kFonts[] = {\n' + rows.join('\n') + '\n    {nullptr, nullptr, 0, 0}};\n' +
        `const int kFontCount = ${paths.length};\n\n}  // namespace wavemix::embedded\n`;
fs.writeFileSync(outFile, code);
fs.writeFileSync(licenceFile, [...licences].map(([name, text]) =>
  `The font files inside this page come from Debian's package ${name}:\n\n${text.trimEnd()}\n`).join('\n'));
