import json
import shutil


class Output:
    """The built folder, with a manifest of what the last build put there."""

    def __init__(self, folder):
        self.folder = folder
        self.manifest = folder / ".manifest.json"
        try:
            self.stamp, self.files = json.loads(self.manifest.read_text())
        except (OSError, ValueError):
            self.stamp, self.files = None, {}

    def is_current(self, stamp):
        return stamp == self.stamp and all((self.folder / name).exists() for name in self.files)

    def update(self, cached_files, stamp):
        """Makes the folder hold {name: file in the cache}. Returns how many files came, went or changed."""
        self.folder.mkdir(parents=True, exist_ok=True)
        stale = self.files.keys() - cached_files.keys()
        fresh = {name for name, cached in cached_files.items()
                 if self.files.get(name) != cached.name or not (self.folder / name).exists()}
        # Should the copying be interrupted, the next build trusts none of these.
        self._record(None, self.files | dict.fromkeys(fresh))
        for name in stale:
            (self.folder / name).unlink(missing_ok=True)
        for name in fresh:
            shutil.copyfile(cached_files[name], self.folder / name)
        self._record(stamp, {name: cached.name for name, cached in cached_files.items()})
        return len(stale) + len(fresh)

    def _record(self, stamp, files):
        self.stamp, self.files = stamp, files
        self.manifest.write_text(json.dumps([stamp, files]))
