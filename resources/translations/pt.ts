<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BlobEditer</name>
    <message>
        <source>Binary data</source>
        <translation>Dados binários</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Tensão de entrada</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Tensão de entrada anormal</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensão de saída</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Nível de carga</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frequência de entrada</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Tensão da bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Capacidade da bateria</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>Alarme sonoro</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>Alarme sonoro desligado</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>Alarme sonoro ligado</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>Desligamento ativo</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>Teste em andamento</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>Tipo de UPS</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>On-line</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Off-line</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>Estado do UPS</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS normal</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>Falha no UPS</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>Modo de operação do UPS</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>Modo inversor</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>Redução de tensão ativa</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>Estado da rede elétrica</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Rede elétrica normal</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>Tensão nominal</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>Corrente nominal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>Modelo do UPS</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>Tensão de entrada da fase R</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>Tensão de entrada da fase S</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>Tensão de entrada da fase T</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>Tensão de bypass da fase R</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>Tensão de bypass da fase S</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>Tensão de bypass da fase T</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>Tensão de saída da fase R</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>Tensão de saída da fase S</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>Tensão de saída da fase T</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>Carga da fase R</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>Carga da fase S</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>Carga da fase T</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>Corrente de carga</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequência de bypass</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Em operação</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>Estado do retificador</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>Estado de carga da bateria</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>Carga de flutuação</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>Carga rápida</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Estado do sistema</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>CA normal</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Alimentação pela bateria</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>Trifásico/trifásico</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>Trifásico/monofásico</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>Desligamento por bateria fraca</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>Erro de sequência de fases do retificador</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>Estado do inversor</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>Estado da chave estática</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>Estado da CA do bypass</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>Estado do disjuntor de bypass</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>Falha na frequência de bypass</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>Desligamento por curto-circuito</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>Desligamento por sobretemperatura</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>Desligamento por falha</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>Desligamento por sobrecarga</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>Desligamento por disjuntor de bypass fechado</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>Desligamento por sobretensão CC</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>Desligamento de emergência</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>Tensão do retificador</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>Frequência do retificador</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensão de bypass</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>Potência nominal</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>Alarme sonoro desligado</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>Alarme sonoro ligado</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>Modo de desligamento inativo</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>Modo de desligamento ativo</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>Teste concluído</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>Teste iniciado</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>UPS on-line</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>UPS off-line</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS normal</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>Falha no UPS</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS em modo inversor</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS em modo bypass</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>Tensão da bateria normal</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>Rede elétrica normalizada</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>Retificador parado</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>Retificador em operação</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>Bateria em carga de flutuação</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>Bateria em carga rápida</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>CA do sistema normal</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>Sistema alimentado pela bateria</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>Entrada trifásica, saída trifásica</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>Entrada trifásica, saída monofásica</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>Bateria normal</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>Desligamento por bateria fraca encerrado</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>Desligamento por bateria fraca</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>Erro de sequência de fases do retificador corrigido</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>Erro de sequência de fases do retificador</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>Inversor parado</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>Inversor em operação</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>Chave estática em modo bypass</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>Chave estática em modo inversor</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>CA do bypass anormal</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>CA do bypass normal</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>Disjuntor de bypass aberto</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>Disjuntor de bypass fechado</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>Frequência de bypass normal</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>Frequência de bypass anormal</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>Desligamento por curto-circuito encerrado</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>Desligamento por curto-circuito</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>Desligamento por sobretemperatura encerrado</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>Desligamento por sobretemperatura</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>Desligamento por falha encerrado</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>Desligamento por falha</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>Desligamento por sobrecarga encerrado</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>Desligamento por sobrecarga</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>Desligamento por disjuntor de bypass fechado encerrado</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>Desligamento por disjuntor de bypass fechado</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>Sobretensão CC encerrada</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>Sobretensão CC</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>Desligamento de emergência encerrado</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>Desligamento de emergência</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>Rede elétrica normal</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>Desligamento inativo</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>Desligamento ativo</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>Comando de teste da bateria</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>Comando de desligar o alarme sonoro</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>Comando de cancelar teste</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>Comando de cancelar desligamento</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>Comando de desligar o UPS</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>Comando de espera do UPS</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>Comando agendado de ligar o UPS</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>Comando agendado de desligar o UPS</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>Comando agendado de teste</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS conectado</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS desconectado</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>Este é um SMS de teste!</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>Este é um e-mail de teste</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>Desligar o sistema operacional</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail enviado com sucesso</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Falha ao enviar o e-mail</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>Contagem regressiva agendada iniciada</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>Contagem regressiva agendada cancelada</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>Inicialização automática configurada com sucesso</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>Falha ao configurar a inicialização automática</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>Potência da inicialização automática configurada com sucesso</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>Falha ao configurar a potência da inicialização automática</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>Atraso da inicialização automática configurado com sucesso</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>Falha ao configurar o atraso da inicialização automática</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>Desligamento automático configurado com sucesso</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>Falha ao configurar o desligamento automático</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>Potência do desligamento automático configurada com sucesso</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>Falha ao configurar a potência do desligamento automático</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>Atraso do desligamento automático configurado com sucesso</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>Falha ao configurar o atraso do desligamento automático</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Número de baterias</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>Número de grupos de baterias</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Arquivo de log</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Arquivos fechados</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Sem comunicação&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;Conectando&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Falha na comunicação&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Falha ao abrir&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>Tempo de descarga da bateria</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>Contagem regressiva para desligar o sistema</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Tempo restante da bateria</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>Tempo de funcionamento:</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>Tempo de funcionamento:</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta serial fechada</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Falha ao abrir a porta serial&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Sem cartão SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>Cartão SIM não registrado na rede</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>Falha na conexão com o modem</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>Modem conectado</translation>
    </message>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Deseja sair do </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>Nominais</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>O aplicativo já está em execução!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
</context>
<context>
    <name>RDSingleForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Sem comunicação</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>Comunicação estabelecida</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Falha de comunicação</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>A desligar</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>Dia,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Estado da comunicação</translation>
    </message>
</context>
<context>
    <name>RDThreeForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Tensão de entrada</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Frequência de entrada</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensão de saída</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Percentagem de carga</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensão de bypass</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequência de bypass</translation>
    </message>
</context>
<context>
    <name>RTSingleGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>RTStateForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Sem comunicação</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>A desligar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Estado da comunicação</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado da bateria</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modo bateria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modo rede</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>Bateria normal</translation>
    </message>
</context>
<context>
    <name>RTThreeGraphForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>Dados de entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>Dados de saída</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>Dados de bypass</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Nível de carga</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informação do dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valores nominais</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>Origem da saída</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modo bateria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modo rede</translation>
    </message>
</context>
<context>
    <name>SMSDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>Comunicação SMS</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Estado da comunicação</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Modelo do módulo</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operadora</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>Fabricante do módulo</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>Qualidade do sinal</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>Endereço do centro de mensagens</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta serial fechada</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>Falha ao abrir a porta serial</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Sem cartão SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM não registado na rede</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>Comunicação OK</translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>Desligamento agendado</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>Falha na rede elétrica
Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>Tensão da bateria baixa
Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>Tensão da bateria baixa
Desligamento agendado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>Desligamento agendado
Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>Falha na rede elétrica
Desligamento agendado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>Desligamento agendado
Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>Tensão da bateria baixa
Falha na rede elétrica
Desligamento agendado</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>Falha na rede elétrica
Tensão da bateria baixa
Desligamento agendado</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>Tensão da bateria baixa
Falha na rede elétrica
Desligamento agendado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>Desligamento agendado
Falha na rede elétrica
Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>Janela de alarme</translation>
    </message>
</context>
<context>
    <name>SmartHomeMsg</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Contagem regressiva para desligamento:</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation> d </translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensão de entrada</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensão de entrada anormal</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensão de saída</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequência de entrada</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensão da bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacidade da bateria</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Tempo restante da bateria</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensão de entrada R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensão de entrada S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensão de entrada T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensão de bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensão de bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensão de bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensão de saída R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensão de saída S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensão de saída T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carga R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carga S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carga T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Tempo restante da bateria</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corrente de descarga da bateria</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frequência de bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Página atual:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Total de páginas:0</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total: </translation>
    </message>
    <message>
        <source>pages</source>
        <translation> páginas</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valores nominais</translation>
    </message>
</context>
<context>
    <name>email</name>
    <message>
        <source>UPS Report</source>
        <translation>Relatório do UPS</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registrado:</translation>
    </message>
</context>
<context>
    <name>serial</name>
    <message>
        <source>Send</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Recepção</translation>
    </message>
</context>
<context>
    <name>sms_thread</name>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
</TS>
