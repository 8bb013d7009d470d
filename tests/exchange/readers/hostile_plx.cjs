// A copy of a puzzle file whose definitions are markup and script, as a
// hostile file would hold them: the web page must show each as plain text.
// usage: node hostile_plx.cjs IN.PLX OUT.PLX
"use strict";
const fs = require("fs");

// Each at most 60 characters, the most a definition holds.
const hostile = [
  '<img src=x onerror="window.__hostile=1">',
  "</script><script>window.__hostile=2</script>",
  "<b>bold</b> & <i>it</i> &amp; &lt;x&gt;",
  '"><svg onload=window.__hostile=3>',
  "<style>*{display:none}</style>",
  '<a href="http://example.com/">x</a>',
  "<!-- open comment",
  "<iframe src=about:blank></iframe>",
  "javascript:window.__hostile=4",
  "{{constructor.constructor('window.__hostile=5')()}}",
];

function writeHostile(from, to) {
  const b = Buffer.from(fs.readFileSync(from));
  hostile.forEach((text, i) => {
    const at = 7892 + 61 * i;
    b[at] = text.length;
    b.write(text.padEnd(60, "\0"), at + 1, 60, "latin1");
  });
  fs.writeFileSync(to, b);
}

if (require.main === module) writeHostile(process.argv[2], process.argv[3]);
module.exports = { hostile };
