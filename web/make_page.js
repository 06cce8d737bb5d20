// Puts the page together as one file: the template with its style, its
// script, the WebAssembly module (which carries its code inside), the texts
// and the icon. The English texts come from the desktop's translation file,
// so that the page says what the window says; the version from the project's
// CMakeLists.txt and the licence from its LICENSE. The benchmark page beside
// it takes the same module. The licences of the font files inside the module
// follow the project's, wherever the page shows its licence. The notices of
// the libraries compiled into the module go in deflated, since they are
// larger than the rest of the page's texts together; the help shows them.
//   node make_page.js TEMPLATE_DIR TRANSLATIONS.ts MODULE.js ICON.png FONT_LICENCES.txt
//                     LIBRARY_NOTICES.txt OUT_DIR
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [pageDir, tsFile, moduleFile, iconFile, fontLicenceFile, noticesFile, outDir] = process.argv.slice(2);
if (!outDir) {
  console.error('usage: node make_page.js TEMPLATE_DIR TRANSLATIONS.ts MODULE.js ICON.png FONT_LICENCES.txt ' +
                'LIBRARY_NOTICES.txt OUT_DIR');
  process.exit(2);
}
const read = (file) => fs.readFileSync(file, 'utf8');

// The contexts whose texts the page shows: the window, its picture menu, the
// start options' messages, the help and the tone's entry and messages.
const kContexts = new Set(['Tphyf2', 'wavemix::PlotExport', 'StartOptions', 'HelpWindow', 'wavemix::ToneSwitch',
                           'wavemix::TonePlayer']);

function Unescape(text) {
  return text.replace(/&(lt|gt|quot|apos|amp);/g,
      (_, name) => ({lt: '<', gt: '>', quot: '"', apos: "'", amp: '&'})[name]);
}

function EnglishTexts(ts) {
  const english = {};
  for (const [, body] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
    const name = /<name>([^<]*)<\/name>/.exec(body)[1];
    if (!kContexts.has(name)) continue;
    for (const [, message] of body.matchAll(/<message>([\s\S]*?)<\/message>/g)) {
      const source = /<source>([\s\S]*?)<\/source>/.exec(message);
      const translation = /<translation>([\s\S]*?)<\/translation>/.exec(message);
      if (source && translation && translation[1]) {
        english[Unescape(source[1])] = Unescape(translation[1]);
      }
    }
  }
  return english;
}

const root = path.resolve(__dirname, '..');
const version = /project\(wavemix\s+VERSION\s+([0-9.]+)/.exec(read(path.join(root, 'CMakeLists.txt')))[1];
const licence = read(path.join(root, 'LICENSE'));
// The line the desktop's build takes from the licence too.
const copyright = /Copyright \(c\) [^\n]+/.exec(licence)[0];
const fontLicences = read(fontLicenceFile).trimEnd();
for (const [name, text] of [['LICENSE', licence], [fontLicenceFile, fontLicences]]) {
  if (text.includes('--')) throw new Error(`${name} cannot go into an HTML comment`);
}
const licences = `${licence.trimEnd()}\n\n\n${fontLicences}`;
const EscapeHtml = (text) => text.replace(/[&<>"]/g,
    (c) => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'})[c]);

const pageTexts = JSON.parse(read(path.join(pageDir, 'page_texts.json')));
const texts = {en: {...EnglishTexts(read(tsFile)), ...pageTexts.en}};

// The script's own German texts, T('...') with string literals, must each have
// their English: many repeat the window's, and a window text reworded would
// otherwise leave the page German under English without a word.
function CheckPageTexts(name, script) {
  const call = /\bT\(((?:\s*'(?:[^'\\]|\\.)*'\s*\+?)+)\)/g;
  for (const [, literals] of script.matchAll(call)) {
    const german = [...literals.matchAll(/'((?:[^'\\]|\\.)*)'/g)]
        .map(([, text]) => text.replace(/\\(.)/g, '$1')).join('');
    if (!(german in texts.en)) throw new Error(`${name}: no English text for '${german}'`);
  }
}
// The page's scripts, in the order they run: page.js uses the others.
const kScripts = ['page_layout.js', 'page_tone.js', 'page_canvas.js', 'page.js'];
for (const name of kScripts) CheckPageTexts(name, read(path.join(pageDir, name)));
// Inside a script element only "</script" could end it early.
const InScript = (code) => code.replace(/<\/script/gi, '<\\/script');
const parts = {
  '@ICON@': `data:image/png;base64,${fs.readFileSync(iconFile).toString('base64')}`,
  '@STYLE@': read(path.join(pageDir, 'page.css')),
  '@MODULE@': InScript(read(moduleFile)),
  '@TEXTS@': InScript(JSON.stringify(texts)),
  '@SCRIPT@': InScript(kScripts.map((name) => read(path.join(pageDir, name))).join('\n')),
  '@VERSION@': version,
  '@COPYRIGHT@': EscapeHtml(copyright),
  '@LICENCE@': EscapeHtml(licences),
  '@NOTICES@': zlib.deflateSync(fs.readFileSync(noticesFile), {level: 9}).toString('base64'),
  '@LICENCECOMMENT@': `wavemix ${version}\n\n${licences}`,
};
for (const name of ['wavemix.html', 'bench.html']) {
  const page = read(path.join(pageDir, name)).replace(/@[A-Z]+@/g, (part) => {
    if (!(part in parts)) throw new Error(`unknown part ${part} in ${name}`);
    return parts[part];
  });
  fs.writeFileSync(path.join(outDir, name), page);
}
