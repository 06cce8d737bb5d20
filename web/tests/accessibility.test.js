// The page as axe-core sees it in every browser: at the start, with the help
// open and with a refused address's notice, none of its findings may be of
// impact serious or critical.
'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const {describe, test, before, after} = require('node:test');
const {kBrowsers, Launch, OpenPage} = require('./browser');

const kAxe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// Each serious or critical finding as its rule, impact and element.
async function SeriousFindings(page) {
  await page.evaluate((source) => {
    const script = document.createElement('script');
    script.textContent = source;
    document.head.append(script);
  }, kAxe);
  return page.evaluate(async () => {
    const {violations} = await axe.run(document, {resultTypes: ['violations']});
    return violations.flatMap(({id, nodes}) => nodes
        .filter(({impact}) => impact === 'serious' || impact === 'critical')
        .map(({impact, target}) => `${id} (${impact}): ${target.join(' ')}`));
  });
}

async function OpenHelp(page) {
  await page.keyboard.press('F1');
  assert.equal(await page.$eval('#help', (e) => e.open), true);
}

// Each state: its address, and how it is reached and seen to be. axe judges
// the contrast only of what is in view, so the help is seen at both ends.
const kStates = [
  ['at the start', '', async () => {}],
  ['with the help open', '', OpenHelp],
  ['with the help at its end', '', async (page) => {
    await OpenHelp(page);
    assert.ok(await page.$eval('#help', (e) => (e.scrollTop = e.scrollHeight) > 0));
  }],
  ['with a refused address\'s notice', '?terms=99', async (page) => {
    assert.notEqual(await page.$eval('#notice', (e) => e.textContent), '');
  }],
];

for (const kind of kBrowsers) {
describe(`axe-core in ${kind}`, () => {
  let browser;
  before(async () => { browser = await Launch(kind); });
  after(async () => { await browser.close(); });

  for (const [state, query, Reach] of kStates) {
    test(`no serious or critical finding ${state}`, async () => {
      const page = await OpenPage(browser, query);
      await Reach(page);
      assert.deepEqual(await SeriousFindings(page), []);
      await page.close();
    });
  }
});
}
