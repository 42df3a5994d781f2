<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>The word to code, in the letters A to Z and a to z</source>
        <translation>La palabra que se va a codificar, con las letras de la A a la Z y de la a a la z</translation>
    </message>
    <message>
        <source>Codes the word into the three result fields</source>
        <translation>Codifica la palabra en los tres campos de resultado</translation>
    </message>
    <message>
        <source>Letter sum</source>
        <translation>Suma de letras</translation>
    </message>
    <message>
        <source>The word&apos;s letter sum, A=1 to Z=26, or Erreur if it holds anything but letters</source>
        <translation>La suma de letras de la palabra, de A=1 a Z=26, o Erreur si contiene algo que no sean letras</translation>
    </message>
    <message>
        <source>Encoded word</source>
        <translation>Palabra codificada</translation>
    </message>
    <message>
        <source>The word moved thirteen letters on (ROT13), in capitals</source>
        <translation>La palabra desplazada trece letras (ROT13), en mayúsculas</translation>
    </message>
    <message>
        <source>Encoded letter sum</source>
        <translation>Suma de letras codificadas</translation>
    </message>
    <message>
        <source>The letter sum of the encoded word</source>
        <translation>La suma de letras de la palabra codificada</translation>
    </message>
</context>
<context>
    <name>tavrin::OverflowReport</name>
    <message>
        <source>A length or a letter sum went past 32767, so the results stop there; the program goes on.</source>
        <translation>Una longitud o una suma de letras ha superado 32767, así que los resultados se detienen ahí; el programa continúa.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>tavrin::ResultAnnouncer</name>
    <message numerus="yes">
        <source>%n characters</source>
        <comment>an overlong result</comment>
        <translation>
            <numerusform>%n carácter</numerusform>
            <numerusform>%n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <source>The results were emptied</source>
        <translation>Se han vaciado los resultados</translation>
    </message>
</context>
</TS>
