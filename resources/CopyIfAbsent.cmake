cmake_minimum_required(VERSION 3.25)
# Copies SRC to DST only when nothing is at DST: the settings file beside the
# program is the user's once it exists (Name, Address, dictionary), and a newer
# resource must never replace it.
if(NOT EXISTS ${DST})
  file(COPY_FILE ${SRC} ${DST})
endif()
