// Registers the service worker that keeps the site for play without a
// network (sw.js, beside this script). A page opened from a file, or from a
// host that is not secure, has no service workers and plays online only.
"use strict";
if ("serviceWorker" in navigator && window.isSecureContext) {
  navigator.serviceWorker.register("sw.js").catch((error) => {
    console.warn("the site is not kept for offline play:", error);
  });
}
