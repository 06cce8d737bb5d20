// The page as axe-core sees it in Chromium and WebKit: at the start, with the
// help open and with a refused address's notice, none of its findings may be
// of impact serious or critical.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const {describe, test, before, after} = require('node:test');
const {Launch, OpenPage} = require('./browser');

const kAxe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's script, put into the page.
async function AddAxe(page) {
  await page.evaluate((source) => {
    const script = document.createElement('script');
    script.textContent = source;
    document.head.append(script);
  }, kAxe);
}

// Each serious or critical finding as its rule, impact and element.
function SeriousFindings(page) {
  return page.evaluate(async () => {
    const {violations} = await axe.run(document, {resultTypes: ['violations']});
    return violations.flatMap(({id, nodes}) => nodes
        .filter(({impact}) => impact === 'serious' || impact === 'critical')
        .map(({impact, target}) => `${id} (${impact}): ${target.join(' ')}`));
  });
}

// The page from each address, and the states that it is taken through one
// after the other, each seen to be reached. axe judges the contrast only of
// what is in view, so the help is seen at both ends.
const kVisits = [
  ['', [
    ['at the start', async () => {}],
    ['with the help open', async (page) => {
      await page.keyboard.press('F1');
      assert.equal(await page.$eval('#help', (e) => e.open), true);
    }],
    ['with the help at its end', async (page) => {
      assert.ok(await page.$eval('#help', (e) => (e.scrollTop = e.scrollHeight) > 0));
    }],
  ]],
  ['?terms=99', [
    ['with a refused address\'s notice', async (page) => {
      assert.notEqual(await page.$eval('#notice', (e) => e.textContent), '');
    }],
  ]],
];

// Firefox would add its launch of some 5 s, and on the faults tried it found
// none that WebKit missed.
for (const kind of ['chromium', 'webkit']) {
describe(`axe-core in ${kind}`, () => {
  let browser;
  before(async () => { browser = await Launch(kind); });
  after(async () => { await browser.close(); });

  test('no serious or critical finding at the start, in the help and with a refused address\'s notice',
       async () => {
    const findings = [];
    for (const [query, states] of kVisits) {
      const page = await OpenPage(browser, query);
      await AddAxe(page);
      for (const [state, Reach] of states) {
        await Reach(page);
        findings.push(...(await SeriousFindings(page)).map((finding) => `${state}: ${finding}`));
      }
      await page.close();
    }
    assert.deepEqual(findings, []);
  });
});
}
