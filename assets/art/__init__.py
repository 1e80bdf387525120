"""The game's pictures, composed as SVG. Every module here that has a `pictures()` function contributes to them."""

import importlib
import pkgutil
from dataclasses import dataclass


@dataclass(frozen=True)
class Picture:
    """One picture. `body` is SVG markup in layout units, with the origin at the top left."""

    name: str
    width: float
    height: float
    body: str
    border: tuple = None  # the nine-slice insets: left, top, right, bottom
    scale: float = 2  # pixels of the run-time file per layout unit

    def svg(self):
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{round(self.width * self.scale)}" height="{round(self.height * self.scale)}" '
            f'viewBox="0 0 {self.width} {self.height}" preserveAspectRatio="none">{self.body}</svg>'
        )


def all_pictures():
    for found in pkgutil.walk_packages(__path__, __name__ + "."):
        module = importlib.import_module(found.name)
        if hasattr(module, "pictures"):
            yield from module.pictures()
