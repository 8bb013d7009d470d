// Headless chromium for the page checks: a private profile, nothing fetched
// in the background, closed and removed by the caller's close().
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch (e) { /* try the next name */ }
  }
  throw new Error("no chromium on PATH");
}

async function launch(npmDir, defaultViewport) {
  const puppeteer = require(path.join(npmDir, "node_modules", "puppeteer-core"));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "plx-chromium-"));
  const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: chromiumOnPath(), headless: true, args, defaultViewport });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Records what a page asks for beyond its own file, and its script errors.
function watch(page) {
  const seen = { requests: [], errors: [] };
  page.on("request", (req) => { if (!req.url().startsWith("file:")) seen.requests.push(req.url()); });
  page.on("pageerror", (e) => seen.errors.push(String(e)));
  return seen;
}

module.exports = { launch, watch };
