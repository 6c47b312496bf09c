"""The wheel's build: the extension idcalc._idcalc made by CMake from this tree (the core and the
library linked into it, no Qt), beside the package's Python files from python/idcalc."""

import os
import pathlib
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = pathlib.Path(__file__).resolve().parent


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(idcalc VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = pathlib.Path(self.build_temp).resolve() / "cmake"
        build.mkdir(parents=True, exist_ok=True)
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                        "-DIDCALC_BUILD_GUI=OFF", "-DIDCALC_BUILD_TESTS=OFF",
                        "-DIDCALC_BUILD_BENCH=OFF", "-DIDCALC_PYTHON_WHEEL=ON",
                        f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(os.cpu_count() or 1))
        subprocess.run(["cmake", "--build", str(build), "--target", "idcalc_python", "-j", jobs],
                       check=True)
        built = next((build / "python" / "idcalc").glob("_idcalc*.so"))
        target = pathlib.Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=project_version(),
    packages=["idcalc"],
    package_dir={"idcalc": "python/idcalc"},
    package_data={"idcalc": ["*.pyi", "py.typed"]},
    ext_modules=[Extension("idcalc._idcalc", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
